#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "foundation/Clock.h"
#include "foundation/Executor.h"
#include "foundation/Instant.h"
#include "foundation/Published.h"
#include "foundation/Signal.h"
#include "foundation/Task.h"
#include "model/context/OwnWriteLedger.h"
#include "model/context/ReadOrder.h"
#include "storage/content/GameDatabase.h"
#include "storage/player/PlayerDatabase.h"

namespace orvane {

// What every sub-model of the application model shares: the two threads, the
// clock, the stores and the issue lines the screens show. Owned by the
// application model and handed to each sub-model by reference.
struct ModelContext {
    ModelContext(Executor& mainExecutor, Executor& workerExecutor, std::shared_ptr<Clock> wallClock)
        : main(mainExecutor), worker(workerExecutor), clock(std::move(wallClock)) {}
    ModelContext(const ModelContext&) = delete;
    ModelContext& operator=(const ModelContext&) = delete;

    Executor& main;
    Executor& worker;
    std::shared_ptr<Clock> clock;
    // Opened by the model's construction; empty in a test host, a preview or
    // after a launch issue.
    std::shared_ptr<GameDatabase> gameDatabase;
    std::shared_ptr<PlayerDatabase> playerDatabase;

    Published<std::optional<std::string>> companionIssue;
    Published<std::optional<std::string>> launchIssue;
    // Every issue the screens show is a line in the log too, once per new text.
    SignalConnection logsCompanionIssue = logging(companionIssue, "Companion", false);
    SignalConnection logsLaunchIssue = logging(launchIssue, "Startup", true);
    // Announced after a sub-model was reloaded.
    Signal<> objectWillChange;

    // Shared with worker calls, which may outlive a step of the model.
    std::shared_ptr<ReadOrder> readOrder = std::make_shared<ReadOrder>();
    std::shared_ptr<OwnWriteLedger> ownWrites = std::make_shared<OwnWriteLedger>();

    Instant now() const { return clock->now(); }

    // Logs each new text the issue takes, as an error or a warning.
    static SignalConnection logging(Published<std::optional<std::string>>& issue, const char* category, bool isError);

    // Main thread: publishes `value` unless `list` already shows a read
    // taken after `ticket`; answers whether it did.
    template <typename T>
    bool publishIfFresh(Published<T>& list, T value, ReadOrder::Ticket ticket) {
        if (!readOrder->admit(&list, ticket)) {
            return false;
        }
        list.set(std::move(value));
        return true;
    }

    // The same for a read that may have failed (no value): nothing is published then.
    template <typename T>
    bool publishIfRead(Published<T>& list, std::optional<T>& value, ReadOrder::Ticket ticket) {
        return value && publishIfFresh(list, std::move(*value), ticket);
    }

    // The same for a change made in place to the published value.
    template <typename T, typename Change>
    bool updateIfFresh(Published<T>& list, Change&& change, ReadOrder::Ticket ticket) {
        if (!readOrder->admit(&list, ticket)) {
            return false;
        }
        list.update(std::forward<Change>(change));
        return true;
    }

    // Worker thread: runs a store write whose effects the caller publishes
    // itself, so the store-change pass may skip it (`OwnWriteLedger`).
    template <typename F>
    static auto asOwnWrite(OwnWriteLedger& ledger, PlayerDatabase& database, F write) {
        const auto claim = ledger.open(storeChangeCount(database));
        try {
            auto result = write();
            if constexpr (requires { result.committedChangeCount; }) {
                // A write that knows its own commit is told apart from
                // writes that committed beside it.
                if (result.committedChangeCount) {
                    ledger.closeAtCommit(claim, *result.committedChangeCount);
                    return result;
                }
            }
            ledger.close(claim, storeChangeCount(database));
            return result;
        } catch (...) {
            ledger.close(claim, storeChangeCount(database));
            throw;
        }
    }
    // The store's count of changed rows as of its last commit, read without
    // waiting for a write under way (a post would otherwise wait out the
    // commit it is about to share).
    static std::int64_t storeChangeCount(PlayerDatabase& database);

    // What to say when an operation needs the player store and none is open:
    // the launch issue's own text, else that the data folder is unavailable.
    std::string playerDatabaseUnavailableText() const;

    // Runs `work` on the worker and resumes on the main thread. Keep the
    // returned task in a named variable and co_await that: GCC 12 destroys
    // a capturing lambda twice when the call sits inside the co_await.
    template <typename F>
    auto onWorker(F work) {
        return runOn(worker, main, std::move(work));
    }
    template <typename F>
    using WorkerValue =
        std::conditional_t<std::is_void_v<std::invoke_result_t<F&>>, std::monostate, std::invoke_result_t<F&>>;
    // `onWorker` for a store call whose failure is the companion issue: the
    // text is published and nothing comes back, so callers just stop.
    template <typename F>
    Task<std::optional<WorkerValue<F>>> tryOnWorker(F work) {
        std::optional<WorkerValue<F>> value;
        std::optional<std::string> failure;
        try {
            auto task = onWorker(std::move(work));
            if constexpr (std::is_void_v<std::invoke_result_t<F&>>) {
                co_await task;
                value.emplace();
            } else {
                value = co_await task;
            }
        } catch (const std::exception& error) {
            failure = error.what();
        }
        if (failure) {
            companionIssue.set(failure);
        }
        co_return value;
    }

    using SettingValues = std::map<std::string, std::optional<std::string>>;
    // Reads the keys one after another in one worker hop; a failed read is
    // absent (and logged).
    Task<SettingValues> readSettings(std::shared_ptr<PlayerDatabase> database, std::vector<std::string> keys);
};

}  // namespace orvane
