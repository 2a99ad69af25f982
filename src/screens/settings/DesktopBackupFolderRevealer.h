#pragma once

#include "screens/settings/BackupFolderRevealer.h"

namespace orvane {

// org.freedesktop.FileManager1.ShowItems on the session bus, asked without
// blocking; QDesktopServices opens the folder when no file manager answers.
class DesktopBackupFolderRevealer final : public BackupFolderRevealer {
public:
    void showInFileManager(const QUrl& folder, std::function<void(bool answered)> answered) override;
    bool openFolder(const QUrl& folder) override;
};

}  // namespace orvane
