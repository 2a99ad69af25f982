/*
 * Lets one process own a data folder and lets later launches reach that owner. `claim` creates the
 * folder and tries the lock file; the owner then opens a local socket, and a launch that finds the
 * folder held can send it one line and wait for one line back. Both sides derive the socket name
 * from the folder, so they need to share nothing else. Listening must follow a successful claim,
 * because it first removes whatever socket exists under that name.
 */
#include "app/SingleInstanceGuard.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QLocalSocket>
#include <cerrno>
#include <optional>
#include <system_error>

#include "foundation/AppIdentity.h"

namespace orvane {

namespace {

// The newline is part of each message: `canReadLine` waits for it and `readLine` keeps it in the
// text being compared.
constexpr char kShowRequest[] = "show\n";
constexpr char kShowAnswer[] = "shown\n";

QString lockPath(const std::filesystem::path& dataFolder) {
    return QString::fromStdString((dataFolder / "orvane-rs.lock").string());
}

// Why a small file cannot be written in the folder (read-only, full, not
// ours), or nothing when it can.
std::optional<std::string> folderWriteFailure(const std::filesystem::path& folder) {
    const auto probe = folder / (".orvane-rs-write-check-" + std::to_string(::getpid()));
    // O_EXCL makes the call fail rather than open a file that already exists, so the unlink below
    // removes only a file made here.
    const int descriptor = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        return std::generic_category().message(errno);
    }
    // A full disk often still makes the file but refuses its bytes.
    const std::string bytes(4096, '0');
    std::optional<std::string> failure;
    // `fsync` forces the bytes out, since some file systems report a lack of space only then. The
    // message is taken at once because `close` and `unlink` may change errno.
    if (::write(descriptor, bytes.data(), bytes.size()) < 0 || ::fsync(descriptor) != 0) {
        failure = std::generic_category().message(errno);
    }
    ::close(descriptor);
    ::unlink(probe.c_str());
    return failure;
}

}  // namespace

SingleInstanceGuard::SingleInstanceGuard(const std::filesystem::path& dataFolder, QObject* parent)
    : QObject(parent), dataFolder_(dataFolder), lock_(lockPath(dataFolder)) {
    // Only a lock whose process is gone is stale, however long the owner runs.
    lock_.setStaleLockTime(0);
}

// `server_` is declared after `lock_` and so destroyed before it: the socket is gone by the time
// the folder can be claimed again.
SingleInstanceGuard::~SingleInstanceGuard() {
    if (server_) {
        server_->close();
    }
}

SingleInstanceGuard::Claim SingleInstanceGuard::claim() {
    failureReason_.clear();
    std::error_code folderError;
    std::filesystem::create_directories(dataFolder_, folderError);
    if (folderError) {
        failureReason_ = folderError.message();
        return Claim::cannotCreate;
    }
    // A wait of 0 means a single try, so a held folder is reported at once.
    if (lock_.tryLock(0)) {
        return Claim::owned;
    }
    if (lock_.error() == QLockFile::LockFailedError) {
        return Claim::heldByAnother;
    }
    // The lock file says only that it failed; writing a file of our own says why.
    failureReason_ = folderWriteFailure(dataFolder_).value_or("the lock file could not be written");
    return Claim::cannotCreate;
}

void SingleInstanceGuard::listenForShowRequests() {
    const auto name = channelName(dataFolder_);
    // A socket file left by a crashed owner; the lock says it is ours now.
    QLocalServer::removeServer(name);
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_.get(), &QLocalServer::newConnection, this, [this] {
        while (auto* socket = server_->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                // Only the one fixed request is understood; anything else is dropped.
                if (socket->bytesAvailable() > 64 || !socket->canReadLine()) {
                    // A short line still missing its newline stays buffered until the next
                    // `readyRead`.
                    if (socket->bytesAvailable() > 64) {
                        socket->abort();
                    }
                    return;
                }
                if (socket->readLine(64) == kShowRequest) {
                    Q_EMIT showRequested();
                    socket->write(kShowAnswer);
                    socket->flush();
                }
                socket->disconnectFromServer();
            });
        }
    });
    server_->listen(name);
}

// The timeout applies to each wait separately, so connecting, writing and reading together can
// take longer than the value given.
bool SingleInstanceGuard::askOwnerToShow(std::chrono::milliseconds timeout) const {
    QLocalSocket socket;
    const int waitMs = static_cast<int>(timeout.count());
    socket.connectToServer(channelName(dataFolder_));
    if (!socket.waitForConnected(waitMs)) {
        return false;
    }
    socket.write(kShowRequest);
    if (!socket.waitForBytesWritten(waitMs)) {
        return false;
    }
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(waitMs)) {
            return false;
        }
    }
    return socket.readLine(64) == kShowAnswer;
}

QString SingleInstanceGuard::channelName(const std::filesystem::path& dataFolder) {
    std::error_code ignored;
    // Resolves links and relative parts, so different spellings of one folder lead to the same
    // name.
    const auto canonical = std::filesystem::weakly_canonical(std::filesystem::absolute(dataFolder), ignored);
    // The first 24 hex digits keep the name at 34 characters however long the path is, which
    // matters because socket paths have a small length limit.
    const auto digest =
        QCryptographicHash::hash(QByteArray::fromStdString(canonical.string()), QCryptographicHash::Sha256)
            .toHex()
            .left(24);
    return QStringLiteral("orvane-rs-") + QString::fromLatin1(digest);
}

std::string SingleInstanceGuard::cannotUseFolderMessage(const std::filesystem::path& dataFolder,
                                                        const std::string& reason) {
    return std::string(kAppDisplayName) + " cannot use the data folder " + dataFolder.string() + ": " + reason +
           ". Make room on the disk or choose a folder you can write to (--data-dir), then start again.";
}

std::string SingleInstanceGuard::folderInUseMessage(const std::filesystem::path& dataFolder) {
    return std::string("Another ") + kAppDisplayName + " is using the data folder " + dataFolder.string() +
           ". Quit it, then run this command again.";
}

}  // namespace orvane
