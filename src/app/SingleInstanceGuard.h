#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

namespace orvane {

// One running instance per data folder: a second writer on the player store
// would race the first and take its own backup. The instance that holds the
// lock file listens on a local socket named after the folder, so a second
// launch can ask it to show its window instead. A lock left by a process that
// no longer runs is taken over.
class SingleInstanceGuard final : public QObject {
    Q_OBJECT
public:
    enum class Claim {
        owned,
        heldByAnother,
        // The lock file cannot be made (a read-only folder, a full disk):
        // `failureReason` says why.
        cannotCreate,
    };

    explicit SingleInstanceGuard(const std::filesystem::path& dataFolder, QObject* parent = nullptr);
    ~SingleInstanceGuard() override;
    SingleInstanceGuard(const SingleInstanceGuard&) = delete;
    SingleInstanceGuard& operator=(const SingleInstanceGuard&) = delete;

    Claim claim();
    // Why the last claim was `cannotCreate`, as the system put it.
    const std::string& failureReason() const { return failureReason_; }
    // Once owned: answers the show requests of later launches (same user only).
    void listenForShowRequests();
    // Asks the owner to show its window; false when it did not answer in time.
    bool askOwnerToShow(std::chrono::milliseconds timeout) const;

    // The local socket name of a data folder.
    static QString channelName(const std::filesystem::path& dataFolder);
    // What a command-line run is told when the folder is in use.
    static std::string folderInUseMessage(const std::filesystem::path& dataFolder);
    // What the player is told when the folder cannot hold the lock file.
    static std::string cannotUseFolderMessage(const std::filesystem::path& dataFolder, const std::string& reason);

Q_SIGNALS:
    void showRequested();

private:
    std::filesystem::path dataFolder_;
    QLockFile lock_;
    std::string failureReason_;
    std::unique_ptr<QLocalServer> server_;
};

}  // namespace orvane
