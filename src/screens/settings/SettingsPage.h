#pragma once

#include <QPointer>

#include <QWidget>
#include "foundation/Signal.h"
#include "screens/settings/AttributionView.h"
#include "screens/settings/PlayerDataPageState.h"
#include "screens/settings/PlayerImportConfirmationSheet.h"

namespace orvane {

class BackupFolderRevealer;
class ExportDialogs;
class SettingsPageModel;
class SettingsPlayerDataPanel;

// The Settings destination: one scrolling column, at most 940 px wide, of
// the header, the profiles, preferences, notifications, assumed-unlocks and
// data-review panels, the credits link, the Dink, Orvane Connect and
// companion journal panels, the diagnostics and player data panels, the
// privacy note and the data sources. Made anew each time the destination is
// chosen, so its own state (the player data status line and a pending
// import) starts empty.
class SettingsPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int kColumnWidth = 940;

    explicit SettingsPage(SettingsPageModel& model, QWidget* parent = nullptr);

    // The credits dialog while it is open, else null.
    AttributionView* attributionView() const { return attribution_; }
    // The import confirmation sheet while it is open, else null.
    PlayerImportConfirmationSheet* importSheet() const { return importSheet_; }
    PlayerDataPageState& playerDataState() { return playerData_; }
    SettingsPlayerDataPanel* playerDataPanel() const { return playerDataPanel_; }
    // Replaces the file dialogs and the folder reveal (tests, previews).
    void setPlayerDataServices(ExportDialogs* dialogs, BackupFolderRevealer* revealer);

public Q_SLOTS:
    void showAttribution();

private:
    // Opens the sheet for a new pending import, closes it when none is left.
    void presentImportSheet();

    SettingsPageModel& model_;
    QPointer<AttributionView> attribution_;
    PlayerDataPageState playerData_;
    SettingsPlayerDataPanel* playerDataPanel_ = nullptr;
    QPointer<PlayerImportConfirmationSheet> importSheet_;
    SignalConnection envelopeConnection_;
};

}  // namespace orvane
