#pragma once

#include <memory>
#include <vector>

#include "foundation/Signal.h"
#include "kit/LocalizedFormatter.h"
#include "ui/OrvanePanel.h"

namespace orvane {

class BackupFolderRevealer;
class ExportDialogs;
class PlainLabel;
class SettingsPageModel;
struct PlayerDataPageState;

// "Player data": when the store was last backed up, its backup folder, and
// the export and import of the whole record as one JSON file. Outcomes go
// to the page's status line; a decoded file goes to the page's import sheet.
class SettingsPlayerDataPanel : public OrvanePanel {
    Q_OBJECT
public:
    SettingsPlayerDataPanel(SettingsPageModel& model, PlayerDataPageState& state, QWidget* parent = nullptr);
    ~SettingsPlayerDataPanel() override;

    // Replaces the file dialogs and the folder reveal (tests, previews);
    // null returns to the desktop's own.
    void setDialogs(ExportDialogs* dialogs);
    void setRevealer(BackupFolderRevealer* revealer);

    void exportPlayerData();
    void pickImportFile();
    void revealBackups();

private:
    void refreshBackup();
    void refreshStatus();
    void reportUnrevealedFolder(const QString& path);

    SettingsPageModel& model_;
    PlayerDataPageState& state_;
    LocalizedFormatter dates_;
    std::unique_ptr<ExportDialogs> ownDialogs_;
    ExportDialogs* dialogs_ = nullptr;
    std::unique_ptr<BackupFolderRevealer> ownRevealer_;
    BackupFolderRevealer* revealer_ = nullptr;
    PlainLabel* backupLine_ = nullptr;
    PlainLabel* status_ = nullptr;
    std::vector<SignalConnection> connections_;
};

}  // namespace orvane
