#pragma once

// The application model as the screen and window benchmarks run it: the
// shipped pack, a copy of a player's store (or one holding only the
// profile), the main queue on the GUI event loop as in the application, and
// a worker pool that numbers its jobs so a benchmark can wait for everything
// one step started. `playerSizedModel()` is the one booted model over a
// player-sized store that a process's read-only screen benchmarks share: a
// boot over 100,000 events costs seconds, and each benchmark built its own.
#include <QCoreApplication>
#include <QEventLoop>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>

#include "../BenchFolder.h"
#include "../BenchModelCollaborators.h"
#include "../PlayHistory.h"
#include "app/QtMainThreadExecutor.h"
#include "foundation/ThreadPoolExecutor.h"
#include "foundation/WorkerThreads.h"

namespace orvane::bench {

// What a player who has played for months holds: about 2,000 sessions.
inline constexpr int kPlayerSizedEvents = 100'000;

// A thread pool that numbers the jobs it is given, so that a step is timed
// until every job posted since it began has run; jobs from before, some of
// which run as long as the model, are not waited for.
class CountingWorkerPool final : public Executor {
public:
    explicit CountingWorkerPool(std::size_t threads) : pool_(std::make_unique<ThreadPoolExecutor>(threads)) {}
    ~CountingWorkerPool() override { pool_.reset(); }  // finishes the jobs while their tally still exists
    CountingWorkerPool(const CountingWorkerPool&) = delete;
    CountingWorkerPool& operator=(const CountingWorkerPool&) = delete;

    void post(std::function<void()> work) override {
        std::uint64_t id = 0;
        {
            std::lock_guard lock(mutex_);
            id = next_++;
            running_.insert(id);
        }
        pool_->post([this, id, work = std::move(work)] {
            work();
            std::lock_guard lock(mutex_);
            running_.erase(id);
        });
    }
    // The number the next job will get.
    std::uint64_t mark() {
        std::lock_guard lock(mutex_);
        return next_;
    }
    bool doneSince(std::uint64_t mark) {
        std::lock_guard lock(mutex_);
        return running_.lower_bound(mark) == running_.end();
    }

private:
    std::mutex mutex_;
    std::uint64_t next_ = 0;
    std::set<std::uint64_t> running_;
    std::unique_ptr<ThreadPoolExecutor> pool_;
};

// Runs the GUI event loop until `done` holds, at most `limit`.
inline void spinEventLoopUntil(const std::function<bool()>& done,
                               std::chrono::seconds limit = std::chrono::seconds(600)) {
    const auto start = std::chrono::steady_clock::now();
    while (!done()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (std::chrono::steady_clock::now() - start > limit) {
            throw std::runtime_error("the model did not get there in time");
        }
    }
}

// Turns the GUI event loop for `span`, so start-up's follow-up work lands
// before anything is timed.
inline void turnEventLoopFor(std::chrono::milliseconds span) {
    const auto until = std::chrono::steady_clock::now() + span;
    while (std::chrono::steady_clock::now() < until) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

class BenchAppModel {
public:
    // Made but not booted (the window boots it as the application does) over
    // a store of `storedEvents` events of history, or one holding only the
    // profile for 0; `adjust` changes what the model is made with (the real
    // listener, say).
    BenchAppModel(const std::string& name, int storedEvents, std::size_t workerThreads = kApplicationWorkerThreads,
                  const std::function<void(DevAppModelCollaborators&)>& adjust = {})
        : folder_(benchFolder(name)), worker_(std::make_unique<CountingWorkerPool>(workerThreads)) {
        if (storedEvents > 0) {
            storeWithHistory(storedEvents, folder_ / "player.db");
        } else {
            SQLitePlayerDatabase store(folder_ / "player.db", folder_ / "Backups", Instant{});
            createBenchProfile(store, Instant{});
        }
        auto collaborators = modelCollaborators(main_, *worker_, folder_);
        if (adjust) {
            adjust(collaborators);
        }
        model_ = std::make_unique<DevAppModel>(DevAppModelMode::normal, std::move(collaborators));
    }
    ~BenchAppModel() {
        model_.reset();
        worker_.reset();
        // Work still queued for the model must not run after it is gone.
        QCoreApplication::removePostedEvents(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    BenchAppModel(const BenchAppModel&) = delete;
    BenchAppModel& operator=(const BenchAppModel&) = delete;

    // Bootstraps the model on the event loop; throws on a launch issue.
    void bootstrap() {
        bool booted = false;
        startDetached([](DevAppModel& m, bool& done) -> Task<void> {
            co_await m.bootstrap();
            done = true;
        }(*model_, booted));
        spinEventLoopUntil([&] { return booted; });
        if (model_->launchIssue()) {
            throw std::runtime_error(*model_->launchIssue());
        }
    }

    // Runs the event loop until no event is left and every job posted since
    // `mark` has run.
    void settle(std::uint64_t mark) const {
        QEventLoop loop;
        int quiet = 0;
        while (quiet < 2) {
            const bool ran = loop.processEvents(QEventLoop::AllEvents);
            const bool done = worker_->doneSince(mark);
            if (ran || !done) {
                quiet = 0;
                if (!ran) {
                    std::this_thread::yield();
                }
            } else {
                ++quiet;
            }
        }
    }

    DevAppModel& model() const { return *model_; }
    CountingWorkerPool& worker() const { return *worker_; }
    Executor& mainExecutor() { return main_; }
    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path folder_;
    QtMainThreadExecutor main_;
    std::unique_ptr<CountingWorkerPool> worker_;
    std::unique_ptr<DevAppModel> model_;
};

inline std::unique_ptr<BenchAppModel>& sharedPlayerModelSlot() {
    static std::unique_ptr<BenchAppModel> shared;
    return shared;
}

// The process's booted model over a copy of the player-sized store, made on
// first use. Benchmarks that only read share it; one that changes the
// model's state makes its own BenchAppModel.
inline BenchAppModel& playerSizedModel() {
    auto& shared = sharedPlayerModelSlot();
    if (!shared) {
        shared = std::make_unique<BenchAppModel>("player-sized", kPlayerSizedEvents);
        shared->bootstrap();
        turnEventLoopFor(std::chrono::seconds(2));
    }
    return *shared;
}

// Ends the shared model while the application object still exists.
inline void releaseSharedModels() { sharedPlayerModelSlot().reset(); }

}  // namespace orvane::bench
