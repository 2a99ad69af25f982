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
    // Opens the folder with the desktop's default handler; `opened` runs on
    // the main thread with whether one took it.
    virtual void openFolder(const QUrl& folder, std::function<void(bool opened)> opened) = 0;
};

}  // namespace orvane
