#pragma once

#include <QPointer>

#include <optional>
#include <vector>

#include "foundation/Signal.h"
#include "records/profiles/PlayerProfile.h"
#include "ui/OrvanePanel.h"

class QMessageBox;

namespace orvane {

class CreateProfileSheet;
class RenameProfileSheet;
class SettingsPageModel;

// The local character profiles: the non-archived ones with the active one
// marked, Switch, Rename and Archive (behind a confirmation), the archived
// ones, and "New Profile…". Rows follow the model's republished lists.
class SettingsProfilesPanel : public OrvanePanel {
    Q_OBJECT
public:
    explicit SettingsProfilesPanel(SettingsPageModel& model, QWidget* parent = nullptr);

    // The open presentations, else null.
    CreateProfileSheet* createSheet() const;
    RenameProfileSheet* renameSheet() const;
    QMessageBox* archiveConfirmation() const;

public Q_SLOTS:
    void showCreateSheet();
    void showRenameSheet(const PlayerProfile& profile);
    void confirmArchive(const PlayerProfile& profile);

private:
    void refresh();
    QWidget* profileRow(const PlayerProfile& profile, bool offersArchive, QWidget* parent);
    void archive(const PlayerProfile& profile);

    SettingsPageModel& model_;
    QWidget* body_ = nullptr;
    std::optional<QString> actionMessage_;
    QPointer<CreateProfileSheet> createSheet_;
    QPointer<RenameProfileSheet> renameSheet_;
    QPointer<QMessageBox> archiveConfirmation_;
    std::vector<SignalConnection> connections_;
};

}  // namespace orvane
