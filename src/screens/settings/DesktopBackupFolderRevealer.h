#pragma once

#include "screens/settings/BackupFolderRevealer.h"

namespace orvane {

// org.freedesktop.FileManager1.ShowItems on the session bus, asked without
// blocking; when no file manager answers, xdg-open opens the folder (its exit
// status says whether a handler took it), else QDesktopServices.
class DesktopBackupFolderRevealer final : public BackupFolderRevealer {
public:
    void showInFileManager(const QUrl& folder, std::function<void(bool answered)> answered) override;
    void openFolder(const QUrl& folder, std::function<void(bool opened)> opened) override;
};

}  // namespace orvane
