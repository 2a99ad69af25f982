/*
 * Turns the player's loot sessions into one summary per money-making method and publishes them as
 * a map keyed by slug. The store reads and the summarizing run on the worker, and the awaiting
 * task then passes the finished map to `publish`. One combined read is tried first, with a read
 * per method as the fallback. The conditional refresh does nothing until a full refresh has been
 * requested once, which `askedFor_` remembers.
 */
#include "model/money/MoneyMakingModel.h"

#include <optional>
#include <string>
#include <vector>

#include "features/money/MoneyMethodPersonalRates.h"
#include "foundation/AppLog.h"

namespace orvane {

namespace {

using MoneySummaryMap = std::map<std::string, MoneyMethodPersonalSummary>;

// Worker thread: the summaries of every method.
// Each method read on its own, so a failing read costs only its method.
std::vector<std::optional<std::vector<MethodSessionStat>>> readEachMethod(const std::vector<GameMoneyMethod>& methods,
                                                                          PlayerDatabase& database,
                                                                          const std::string& profileID) {
    // Slot i belongs to method i, because the caller pairs the two lists by position.
    std::vector<std::optional<std::vector<MethodSessionStat>>> stats;
    for (const auto& method : methods) {
        try {
            stats.emplace_back(database.lootSessionStats(profileID, method.sources.npcNames, method.slug));
        } catch (const std::exception& error) {
            // Counts as no sessions; the log keeps why.
            AppLog::warning("MoneyMaking", "Session rates of " + method.slug + " unreadable: " + error.what());
            // The empty slot keeps later methods aligned: if the second of three reads fails, the
            // third method's sessions still sit at index 2.
            stats.emplace_back(std::nullopt);
        }
    }
    return stats;
}

// Lists are matched to methods by index alone, so both ways of reading must keep the order of
// `methods`.
MoneySummaryMap readMoneySummaries(const std::vector<GameMoneyMethod>& methods, PlayerDatabase& database,
                                   const std::string& profileID) {
    std::vector<MethodLootQuery> queries;
    queries.reserve(methods.size());
    for (const auto& method : methods) {
        queries.push_back({method.slug, method.sources.npcNames});
    }
    std::vector<std::optional<std::vector<MethodSessionStat>>> stats;
    try {
        // One read for all methods: a favourite boss's loot is walked once,
        // not once per method that farms it.
        for (auto& methodStats : database.lootSessionStatsForMethods(profileID, queries)) {
            stats.emplace_back(std::move(methodStats));
        }
    } catch (const std::exception& error) {
        AppLog::warning("MoneyMaking", std::string("Session rates unread at once, read per method: ") + error.what());
        // Assigning replaces the whole list, so nothing gathered before the failure mixes with the
        // fallback's slots.
        stats = readEachMethod(methods, database, profileID);
    }
    MoneySummaryMap summaries;
    // Both bounds are checked, so a result shorter than `methods` leaves the last methods without
    // an entry instead of reading past the end.
    for (std::size_t index = 0; index < methods.size() && index < stats.size(); ++index) {
        if (!stats[index]) {
            continue;
        }
        const auto& method = methods[index];
        if (auto summary =
                MoneyMethodPersonalRates::summarize(std::move(*stats[index]), method.name, method.sources.npcNames)) {
            // When two methods share a slug, the later one's summary replaces the earlier one's.
            summaries.insert_or_assign(method.slug, std::move(*summary));
        }
    }
    return summaries;
}

}  // namespace

void MoneyMakingModel::publish(MoneySummaryMap summaries) {
    // An equal map is not set again, so a refresh that changes nothing leaves the published value
    // untouched.
    if (summaries != moneyMethodPersonalSummaries()) {
        moneyMethodPersonalSummaries.set(std::move(summaries));
    }
}

Task<void> MoneyMakingModel::refreshPersonalSummariesIfAskedFor(std::vector<GameMoneyMethod> methods,
                                                                std::shared_ptr<PlayerDatabase> database,
                                                                std::optional<std::string> profileID) {
    if (!askedFor_) {
        co_return;
    }
    auto refresh = refreshPersonalSummaries(std::move(methods), std::move(database), std::move(profileID));
    co_await refresh;
}

Task<void> MoneyMakingModel::refreshPersonalSummaries(std::vector<GameMoneyMethod> methods,
                                                      std::shared_ptr<PlayerDatabase> database,
                                                      std::optional<std::string> profileID) {
    // Set before the early return, so a request made without a profile or store still lets later
    // conditional refreshes through.
    askedFor_ = true;
    if (!profileID || !database || methods.empty()) {
        // Publishing an empty map removes the summaries of a profile that was shown before.
        publish({});
        co_return;
    }
    // The job owns its method list and profile ID and shares the database, so none of them depends
    // on this coroutine's parameters while it runs.
    auto read = context_.onWorker([methods = std::move(methods), database, profile = *profileID] {
        return readMoneySummaries(methods, *database, profile);
    });
    auto summaries = co_await read;
    publish(std::move(summaries));
}

// Leaves `askedFor_` and the published map alone; the sessions go only to the caller.
Task<std::vector<MethodSessionStat>> MoneyMakingModel::moneyMethodSessionStats(GameMoneyMethod method,
                                                                               std::shared_ptr<PlayerDatabase> database,
                                                                               std::optional<std::string> profileID) {
    if (!database || !profileID) {
        co_return std::vector<MethodSessionStat>{};
    }
    std::vector<MethodSessionStat> stats;
    try {
        // Only the names and slug are copied into the job; `method` itself stays here for the log
        // line below.
        auto read =
            context_.onWorker([database, profile = *profileID, npcNames = method.sources.npcNames, slug = method.slug] {
                return database->lootSessionStats(profile, npcNames, slug);
            });
        stats = co_await read;
    } catch (const std::exception& error) {
        // The assignment was never reached, so `stats` is still empty and the caller sees the same
        // answer as for no sessions.
        AppLog::warning("MoneyMaking", "Session rates of " + method.slug + " unreadable: " + error.what());
    }
    co_return stats;
}

}  // namespace orvane
