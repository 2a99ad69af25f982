#pragma once

#include <atomic>
#include <chrono>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "../ingest/InMemorySecretStore.h"
#include "features/prices/PricesClient.h"
#include "foundation/Clock.h"
#include "foundation/FolderBundledResources.h"
#include "foundation/HTTPTransport.h"
#include "foundation/HiscoresRetrySleeper.h"
#include "foundation/ManualExecutor.h"
#include "foundation/Task.h"
#include "foundation/ThreadPoolExecutor.h"
#include "foundation/UserDefaults.h"
#include "ingest/IngestListener.h"
#include "ingest/LoopbackTokenStore.h"
#include "ingest/PollingScheduler.h"
#include "model/DevAppModelCollaborators.h"
#include "model/DevAppModelMode.h"
#include "storage/content/SQLiteGameDatabase.h"
#include "storage/player/SQLitePlayerDatabase.h"
#include "support/TempDirectory.h"

namespace orvane {
class DevAppModel;
}

namespace orvane::testing {

// A clock a test moves by hand.
class ManualClock final : public Clock {
public:
    explicit ManualClock(Instant start) : now_(start) {}
    Instant now() const override {
        std::lock_guard lock(mutex_);
        return now_;
    }
    void set(Instant value) {
        std::lock_guard lock(mutex_);
        now_ = value;
    }
    void advance(std::chrono::milliseconds by) {
        std::lock_guard lock(mutex_);
        now_ += by;
    }

private:
    mutable std::mutex mutex_;
    Instant now_;
};

// Replies in order from a script; counts what was asked.
class ScriptedHiscoresTransport final : public HTTPTransport {
public:
    static constexpr const char* validBody =
        R"({"skills":[{"name":"Overall","rank":1,"level":2277,"xp":4600000000}],"activities":[]})";

    HTTPTransportResponse send(const HTTPRequest& request) override {
        std::lock_guard lock(mutex_);
        // The prices probe of every start-up is answered apart, so it takes
        // no scripted reply and is not counted among the requests.
        if (request.url.ends_with("/latest?id=" + std::to_string(PricesClient::probeItemID))) {
            ++probes_;
            return HTTPTransportResponse(R"({"data":{}})", 200, {});
        }
        requests_.push_back(request);
        if (replies_.empty()) {
            return HTTPTransportResponse(validBody, 200, {});
        }
        auto reply = replies_.front();
        replies_.pop_front();
        return reply;
    }
    void script(HTTPTransportResponse reply) {
        std::lock_guard lock(mutex_);
        replies_.push_back(std::move(reply));
    }
    std::size_t requestCount() const {
        std::lock_guard lock(mutex_);
        return requests_.size();
    }
    std::vector<HTTPRequest> requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }
    std::size_t probeCount() const {
        std::lock_guard lock(mutex_);
        return probes_;
    }

private:
    mutable std::mutex mutex_;
    std::deque<HTTPTransportResponse> replies_;
    std::vector<HTTPRequest> requests_;
    std::size_t probes_ = 0;
};

class NoSleep final : public HiscoresRetrySleeper {
public:
    void sleep(std::chrono::milliseconds, std::stop_token) override {}
};

// A listener that never opens a socket; counts how often one was made.
class IdleListener final : public IngestListener {
public:
    void start(StateHandler) override {}
    void cancel() override {}
};

class CountingScheduler final : public PollingScheduler {
public:
    std::unique_ptr<Handle> repeat(std::chrono::milliseconds, std::function<void()>) override {
        ++repeats;
        return std::make_unique<Handle>();
    }
    int repeats = 0;
};

// Keeps what it is asked to repeat, for a test to run when it chooses.
class ManualScheduler final : public PollingScheduler {
public:
    std::unique_ptr<Handle> repeat(std::chrono::milliseconds, std::function<void()> poll) override {
        polls.push_back(std::move(poll));
        return std::make_unique<Handle>();
    }
    void runAll() const {
        for (const auto& poll : polls) {
            poll();
        }
    }
    std::vector<std::function<void()>> polls;
};

// Collaborators over temp folders: a content pack in `resources/` when the
// test puts one there, player.db in `data/`, fakes for the rest. The main
// executor is drained by hand; store reads run on two worker threads.
class DevAppModelHarness {
public:
    static Instant startTime() {
        return std::chrono::sys_days{std::chrono::year{2026} / 3 / 1} + std::chrono::hours(12);
    }

    DevAppModelHarness() {
        std::filesystem::create_directories(resourcesFolder());
        std::filesystem::create_directories(dataFolder());
        std::filesystem::create_directories(homeFolder());
    }

    std::filesystem::path resourcesFolder() const { return root_.path() / "resources"; }
    std::filesystem::path dataFolder() const { return root_.path() / "data"; }
    std::filesystem::path homeFolder() const { return root_.path() / "home"; }

    // Places a content pack file as the bundled game.db.
    void bundleGameDatabase(const std::filesystem::path& pack) const {
        std::filesystem::copy_file(pack, resourcesFolder() / "game.db",
                                   std::filesystem::copy_options::overwrite_existing);
    }

    DevAppModelCollaborators collaborators() {
        DevAppModelCollaborators c;
        c.mainExecutor = &main;
        c.workerExecutor = &worker;
        c.clock = clock;
        c.resources = std::make_shared<FolderBundledResources>(resourcesFolder());
        c.userDefaults = userDefaults;
        c.httpTransport = transport;
        c.retrySleeper = std::make_shared<NoSleep>();
        c.openGameDatabase = [](const std::filesystem::path& path, std::string_view version) {
            return std::make_shared<SQLiteGameDatabase>(path, version);
        };
        c.openPlayerDatabase = [this](Instant now) -> std::shared_ptr<PlayerDatabase> {
            ++playerStoreOpens;
            if (playerStoreOpener) {
                return playerStoreOpener(now);
            }
            return std::make_shared<SQLitePlayerDatabase>(dataFolder() / "player.db", dataFolder() / "Backups", now);
        };
        c.tokenStore = std::make_shared<LoopbackTokenStore>(
            std::vector<std::shared_ptr<SecretStore>>{std::make_shared<InMemorySecretStore>()});
        c.listenerFactory = [this](DinkHTTPServer::Configuration) -> std::unique_ptr<IngestListener> {
            ++listenersMade;
            return std::make_unique<IdleListener>();
        };
        c.pollingScheduler = scheduler;
        c.sessionScheduler = sessionScheduler;
        c.homeDirectory = homeFolder();
        c.dataDirectory = dataFolder();
        c.appVersion = "9.9.9";
        return c;
    }

    // A template only so that the tests of sub-models, which never make the
    // whole model, need not include its header.
    template <typename Model = DevAppModel>
    std::unique_ptr<Model> makeModel(DevAppModelMode mode = DevAppModelMode::normal) {
        return std::make_unique<Model>(mode, collaborators());
    }

    // Drains the main executor until `done` holds (store reads finish on the
    // workers meanwhile); fails the test after thirty seconds, a guard against
    // a hang only: a 50 MB journal read takes seconds on a busy machine.
    bool drainUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                ADD_FAILURE() << "timed out waiting on the main executor";
                return false;
            }
            if (!main.runOne()) {
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
        }
        return true;
    }

    // Keeps draining for a while, for checks that nothing more happens.
    void drainFor(std::chrono::milliseconds period) {
        const auto deadline = std::chrono::steady_clock::now() + period;
        while (std::chrono::steady_clock::now() < deadline) {
            if (!main.runOne()) {
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
        }
    }

    // Runs one model operation to its end on the main executor.
    void run(Task<void> task) {
        bool finished = false;
        startDetached([](Task<void> inner, bool& flag) -> Task<void> {
            co_await std::move(inner);
            flag = true;
        }(std::move(task), finished));
        drainUntil([&] { return finished; });
    }

    // Runs an operation that answers a value, dropping the answer.
    template <typename T>
    void run(Task<T> task) {
        run([](Task<T> inner) -> Task<void> { co_await std::move(inner); }(std::move(task)));
    }

    // A second connection to player.db, as another writer (the ingest) would have.
    std::unique_ptr<SQLitePlayerDatabase> openExternalStore() const {
        return std::make_unique<SQLitePlayerDatabase>(dataFolder() / "player.db", dataFolder() / "Backups",
                                                      clock->now());
    }

    ManualExecutor main;
    ThreadPoolExecutor worker{2};
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(startTime());
    std::shared_ptr<UserDefaults> userDefaults = std::make_shared<UserDefaults>();
    std::shared_ptr<ScriptedHiscoresTransport> transport = std::make_shared<ScriptedHiscoresTransport>();
    std::shared_ptr<CountingScheduler> scheduler = std::make_shared<CountingScheduler>();
    std::shared_ptr<ManualScheduler> sessionScheduler = std::make_shared<ManualScheduler>();
    std::function<std::shared_ptr<PlayerDatabase>(Instant)> playerStoreOpener;
    std::atomic<int> listenersMade{0};
    int playerStoreOpens = 0;

private:
    TempDirectory root_;
};

}  // namespace orvane::testing
