/*
 * Builds the parts that let a benchmark run a DevAppModel on real SQLite stores while its outside
 * connections stay idle. HTTP requests get an empty 503 at once, and retry waits, polling and the
 * ingest listener do nothing, so no measured time is spent waiting on them. The caller supplies
 * both executors and so decides when main-thread work runs, and also the folder that holds the
 * player store and its backups.
 */
#pragma once

#include <filesystem>

#include "foundation/FolderBundledResources.h"
#include "foundation/SystemClock.h"
#include "ingest/InMemorySecretStore.h"
#include "ingest/IngestListener.h"
#include "model/DevAppModel.h"
#include "platform/PreviewNotificationScheduler.h"
#include "storage/content/SQLiteGameDatabase.h"
#include "storage/player/SQLitePlayerDatabase.h"

namespace orvane::bench {

class IdleListener final : public IngestListener {
public:
    void start(StateHandler) override {}
    void cancel() override {}
};

class IdleScheduler final : public PollingScheduler {
public:
    std::unique_ptr<Handle> repeat(std::chrono::milliseconds, std::function<void()>) override {
        // Returns a real Handle instead of null and drops the callback, so nothing is ever polled.
        return std::make_unique<Handle>();
    }
};

class NoTransport final : public HTTPTransport {
public:
    HTTPTransportResponse send(const HTTPRequest&) override { return HTTPTransportResponse("", 503, {}); }
};

class NoSleep final : public HiscoresRetrySleeper {
public:
    void sleep(std::chrono::milliseconds, std::stop_token) override {}
};

// The shipped game.db and a fresh player.db; no socket, no network.
inline DevAppModelCollaborators modelCollaborators(Executor& main, Executor& worker,
                                                   const std::filesystem::path& folder) {
    DevAppModelCollaborators c;
    // Both executors are passed as plain pointers, so they must outlive the model; declare them
    // before it.
    c.mainExecutor = &main;
    c.workerExecutor = &worker;
    c.clock = std::make_shared<SystemClock>();
    // The resources object is given a folder, so the file name is cut off the path of the built
    // game.db.
    c.resources = std::make_shared<FolderBundledResources>(std::filesystem::path(ORVANE_BUILT_GAME_DB).parent_path());
    c.userDefaults = std::make_shared<UserDefaults>();
    c.httpTransport = std::make_shared<NoTransport>();
    c.retrySleeper = std::make_shared<NoSleep>();
    c.notificationScheduler = std::make_shared<PreviewNotificationScheduler>();
    c.openGameDatabase = [](const std::filesystem::path& path, std::string_view version) {
        return std::make_shared<SQLiteGameDatabase>(path, version);
    };
    // Captures folder by copy, because the function may be called after the caller's reference is
    // gone.
    c.openPlayerDatabase = [folder](Instant now) -> std::shared_ptr<PlayerDatabase> {
        return std::make_shared<SQLitePlayerDatabase>(folder / "player.db", folder / "Backups", now);
    };
    c.tokenStore = std::make_shared<LoopbackTokenStore>(
        std::vector<std::shared_ptr<SecretStore>>{std::make_shared<testing::InMemorySecretStore>()});
    c.listenerFactory = [](DinkHTTPServer::Configuration) -> std::unique_ptr<IngestListener> {
        return std::make_unique<IdleListener>();
    };
    c.pollingScheduler = std::make_shared<IdleScheduler>();
    c.homeDirectory = folder;
    c.dataDirectory = folder;
    c.appVersion = "bench";
    return c;
}

}  // namespace orvane::bench
