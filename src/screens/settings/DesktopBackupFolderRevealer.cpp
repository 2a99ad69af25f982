/*
 * Offers two separate ways to bring up a folder, a D-Bus request and an external opener, each
 * reporting through its callback. Neither falls back to the other here. The callback can run
 * before the method returns, as it does without a session bus or without xdg-open, so callers must
 * be ready for both cases.
 */
#include "screens/settings/DesktopBackupFolderRevealer.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace orvane {

void DesktopBackupFolderRevealer::showInFileManager(const QUrl& folder, std::function<void(bool answered)> answered) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        answered(false);
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    call << QStringList{folder.toString(QUrl::FullyEncoded)} << QString();
    // Without a reply within 5000 ms the call finishes with an error, so the callback still gets
    // its false.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, 5000));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [answered = std::move(answered)](QDBusPendingCallWatcher* done) {
                         answered(!done->isError());
                         // The watcher has no parent and must free itself, deferred because its
                         // own signal is still being delivered.
                         done->deleteLater();
                     });
}

void DesktopBackupFolderRevealer::openFolder(const QUrl& folder, std::function<void(bool opened)> opened) {
    // QDesktopServices reports only that xdg-open started, not that anything
    // opened the folder; xdg-open's own exit status says so.
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) {
        opened(QDesktopServices::openUrl(folder));
        return;
    }
    auto* process = new QProcess;
    QObject::connect(process, &QProcess::finished, process,
                     [process, opened](int exitCode, QProcess::ExitStatus status) {
                         opened(status == QProcess::NormalExit && exitCode == 0);
                         process->deleteLater();
                     });
    QObject::connect(process, &QProcess::errorOccurred, process, [process, opened](QProcess::ProcessError error) {
        // A process that never started emits no finished, so it is answered and freed here. Other
        // errors, such as a crash, are left to the finished handler, or the callback would run
        // twice.
        if (error == QProcess::FailedToStart) {
            opened(false);
            process->deleteLater();
        }
    });
    process->start(opener, {folder.toLocalFile()});
}

}  // namespace orvane
