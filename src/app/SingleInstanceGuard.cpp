#include "app/SingleInstanceGuard.h"

#include <QCryptographicHash>
#include <QLocalSocket>

#include "foundation/AppIdentity.h"

namespace orvane {

namespace {

constexpr char kShowRequest[] = "show\n";
constexpr char kShowAnswer[] = "shown\n";

QString lockPath(const std::filesystem::path& dataFolder) {
    return QString::fromStdString((dataFolder / "orvane-rs.lock").string());
}

}  // namespace

SingleInstanceGuard::SingleInstanceGuard(const std::filesystem::path& dataFolder, QObject* parent)
    : QObject(parent), dataFolder_(dataFolder), lock_(lockPath(dataFolder)) {
    // Only a lock whose process is gone is stale, however long the owner runs.
    lock_.setStaleLockTime(0);
}

SingleInstanceGuard::~SingleInstanceGuard() {
    if (server_) {
        server_->close();
    }
}

SingleInstanceGuard::Claim SingleInstanceGuard::claim() {
    std::error_code ignored;
    std::filesystem::create_directories(dataFolder_, ignored);
    return lock_.tryLock(0) ? Claim::owned : Claim::heldByAnother;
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
    const auto canonical = std::filesystem::weakly_canonical(std::filesystem::absolute(dataFolder), ignored);
    const auto digest =
        QCryptographicHash::hash(QByteArray::fromStdString(canonical.string()), QCryptographicHash::Sha256)
            .toHex()
            .left(24);
    return QStringLiteral("orvane-rs-") + QString::fromLatin1(digest);
}

std::string SingleInstanceGuard::folderInUseMessage(const std::filesystem::path& dataFolder) {
    return std::string("Another ") + kAppDisplayName + " is using the data folder " + dataFolder.string() +
           ". Quit it, then run this command again.";
}

}  // namespace orvane
