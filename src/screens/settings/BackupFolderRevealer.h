#pragma once

#include <QUrl>

#include <functional>

namespace orvane {

// Shows a folder on the desktop, behind an interface so the Settings flow
// runs in tests without a session bus or a file manager.
class BackupFolderRevealer {
public:
    virtual ~BackupFolderRevealer() = default;
    // Asks the file manager to show the folder selected; `answered` runs on
    // the main thread with whether one took the request.
    virtual void showInFileManager(const QUrl& folder, std::function<void(bool answered)> answered) = 0;
    // Opens the folder with the desktop's default handler; false when none took it.
    virtual bool openFolder(const QUrl& folder) = 0;
};

}  // namespace orvane
