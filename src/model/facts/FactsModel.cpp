/*
 * Loads a profile's facts from the player store on the worker and publishes them as lists on the
 * main thread. Apart from unlock ownership, a reload takes a ticket before it reads, and a list
 * accepts the result only if nothing newer was published meanwhile. `applyEventFacts` looks at
 * what a stored event wrote and either folds the values into the published lists or reloads them;
 * `finishImport` then runs the quarantine read that an import put off. User edits write to the
 * store first and reload the affected list once the write succeeded.
 */
#include "model/facts/FactsModel.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "events/PlayerEventDerivation.h"
#include "model/facts/FactMapFolding.h"

namespace orvane {

namespace {

// The outcome of one worker read. Each map stays empty until its own fetch has succeeded, which
// tells a map that was not read from one that was read and has no entries.
struct CompletionMaps {
    std::optional<std::map<std::string, ResolvedFact>> quests;
    std::optional<std::map<std::string, ResolvedFact>> diaryTasks;
    std::optional<std::map<std::string, ResolvedFact>> diaries;
    std::optional<std::map<std::string, ResolvedFact>> caTasks;
    std::optional<std::map<std::string, ResolvedFact>> caTaskNames;
    std::optional<CAPluginReport> caReport;
    // The outer optional says whether the fetch succeeded, the inner one whether there is a
    // report. An empty inner value is therefore published too, and clears a report shown before.
    std::optional<std::optional<StoredAuditReport>> latestReport;
    std::optional<std::string> failure;
    ReadOrder::Ticket ticket = 0;
};

// Fetches one after another under a single ticket taken first. An exception ends the sequence but
// is kept as text instead of leaving the function: if the third fetch throws, the quests and diary
// tasks already read are still returned.
CompletionMaps readCompletionMaps(PlayerDatabase& database, const std::string& profileID, ReadOrder& order) {
    CompletionMaps maps;
    maps.ticket = order.take();
    try {
        maps.quests = database.fetchResolvedCompletionFacts(profileID, "quest");
        maps.diaryTasks = database.fetchResolvedCompletionFacts(profileID, "diary_task");
        maps.diaries = database.fetchResolvedCompletionFacts(profileID, "achievement_diary");
        maps.caTasks = database.fetchResolvedCompletionFacts(profileID, "ca_task");
        maps.caTaskNames = database.fetchResolvedCompletionFacts(profileID, "ca_task_name");
        maps.caReport =
            CAPluginReport::of(database.fetchEventsOfType(profileID, PlayerEventSource::dink, "COMBAT_ACHIEVEMENT"));
        maps.latestReport = database.fetchLatestAuditReport(profileID);
    } catch (const std::exception& error) {
        maps.failure = error.what();
    }
    return maps;
}

// A worker read with the ticket taken just before it.
template <typename T>
struct Ordered {
    T value;
    ReadOrder::Ticket ticket;
};
// Spelled out for compilers without deduction from an aggregate's members.
template <typename T>
Ordered(T, ReadOrder::Ticket) -> Ordered<T>;

}  // namespace

// Uses `onWorker` rather than `tryOnWorker` because a failure travels inside the result, beside
// the maps that could be read. One ticket serves all the lists, since each is checked against its
// own last publish.
Task<void> FactsModel::reloadCompletionMaps(std::string profileID) {
    const auto database = context_.playerDatabase;
    if (!database) {
        co_return;
    }
    auto read = context_.onWorker(
        [database, profileID, order = context_.readOrder] { return readCompletionMaps(*database, profileID, *order); });
    auto maps = co_await read;
    context_.publishIfRead(questCompletionFacts, maps.quests, maps.ticket);
    context_.publishIfRead(diaryTaskCompletionFacts, maps.diaryTasks, maps.ticket);
    context_.publishIfRead(diaryCompletionFacts, maps.diaries, maps.ticket);
    context_.publishIfRead(caTaskCompletionFacts, maps.caTasks, maps.ticket);
    context_.publishIfRead(caTaskNameCompletionFacts, maps.caTaskNames, maps.ticket);
    context_.publishIfRead(caPluginReport, maps.caReport, maps.ticket);
    if (maps.latestReport) {
        context_.publishIfRead(audit_.latestAuditReport, maps.latestReport, maps.ticket);
    }
    // Set after the maps, so a partial failure still refreshes what was read.
    if (maps.failure) {
        context_.companionIssue.set(std::move(maps.failure));
    }
}

// Reloads the kill counts and then the collection log. A failed first read ends the chain, with
// its text already published by `tryOnWorker`.
Task<void> FactsModel::reloadBossFacts(std::string profileID) {
    const auto database = context_.playerDatabase;
    if (!database) {
        co_return;
    }
    auto readKillCounts = context_.tryOnWorker([database, profileID, order = context_.readOrder] {
        // Taken in a statement of its own: braces evaluate their members from left to right, so a
        // ticket drawn inside them would come after the read and make it look newer than it is.
        const auto ticket = order->take();
        return Ordered{database->fetchHighestIntegerFactPerEntity(profileID, "boss", "kc"), ticket};
    });
    auto killCounts = co_await readKillCounts;
    if (!killCounts) {
        co_return;
    }
    context_.publishIfFresh(bossKillCounts, std::move(killCounts->value), killCounts->ticket);
    co_await reloadCollectionLog(std::move(profileID));
}

Task<void> FactsModel::reloadCollectionLog(std::string profileID) {
    const auto database = context_.playerDatabase;
    if (!database) {
        co_return;
    }
    auto readLogged = context_.tryOnWorker([database, profileID, order = context_.readOrder] {
        const auto ticket = order->take();
        // Folded on the worker, so the main thread only has to publish the finished map.
        return Ordered{
            FactMapFolding::collectionLog(database->fetchFactsForEntityType(profileID, "collection_log", "logged")),
            ticket};
    });
    auto logged = co_await readLogged;
    if (!logged) {
        co_return;
    }
    context_.publishIfFresh(collectionLogFacts, std::move(logged->value), logged->ticket);
}

Task<void> FactsModel::finishImport() {
    // The deferral is cleared before the await, so one noted while this read is running is kept
    // for the next call.
    if (auto profileID = std::exchange(quarantineDeferredFor_, std::nullopt)) {
        co_await reloadQuarantinedFacts(std::move(*profileID));
    }
}

// Brings the published lists up to date with one event's derived writes. Events of another profile
// are ignored, because the lists show the active one.
Task<void> FactsModel::applyEventFacts(RawPlayerEvent event, DerivedEventWrites writes, bool importing) {
    const auto profileID = profiles_.activeProfileID();
    if (!profileID || event.profileID != profileID) {
        co_return;
    }
    // A value going backwards is stored as quarantined, waiting for an answer.
    bool mayBeQuarantined = writes.completion.has_value() || !writes.levels.empty();
    if (writes.killCount) {
        // Kill counts fold as the highest seen, so the stored one folds in
        // without reading the boss's history.
        auto counts = bossKillCounts();
        auto& count = counts[writes.killCount->bossSlug];  // 0 when new
        // Compared before the count is raised: with 50 published, an incoming 45 counts as a
        // possible regression and leaves 50, while 60 simply replaces it.
        mayBeQuarantined = mayBeQuarantined || writes.killCount->count < count;
        count = std::max(count, writes.killCount->count);
        context_.publishIfFresh(bossKillCounts, std::move(counts), context_.readOrder->takeForFold());
    }
    if (mayBeQuarantined && importing) {
        // Read once when the import ends: a re-read per fact made an import
        // of many regressions quadratic in its length.
        quarantineDeferredFor_ = *profileID;
    } else if (mayBeQuarantined) {
        co_await reloadQuarantinedFacts(*profileID);
    }
    if (!writes.levels.empty() && event.type == "SKILL_CHANGED") {
        // Companion skill events come many to a post: their boost was folded
        // in when routed, their base level folds in here without a read.
        context_.updateIfFresh(
            syncedLevels,
            [&](auto& levels) {
                for (const auto& level : writes.levels) {
                    levels[level.skill] = level.level;
                }
            },
            context_.readOrder->takeForFold());
    } else if (!writes.levels.empty()) {
        // A new base level may end a boost, and is the skill's synced level.
        co_await reloadConnectBoostedLevels(*profileID);
    }
    if (writes.collectionLog || writes.pet) {
        co_await reloadCollectionLog(*profileID);
    }
    if (writes.completion) {
        co_await reloadCompletionMaps(*profileID);
    }
}

// Reads boosted and base levels in one worker call, so the boosts are judged against the same base
// levels that are published as synced.
Task<void> FactsModel::reloadConnectBoostedLevels(std::string profileID) {
    const auto database = context_.playerDatabase;
    if (!database) {
        co_return;
    }
    auto read = context_.tryOnWorker([database, profileID, order = context_.readOrder] {
        const auto ticket = order->take();
        // Only each skill's newest reading decides, so only that is read.
        auto boosted = database->fetchNewestIntegerFactsForEntityType(profileID, "skill", "boosted_level");
        auto levels = database->fetchNewestIntegerFactsForEntityType(profileID, "skill", "level");
        return Ordered{std::pair(FactMapFolding::boostedLevels(levels, boosted), FactMapFolding::levels(levels)),
                       ticket};
    });
    auto facts = co_await read;
    if (!facts) {
        co_return;
    }
    // Each list checks the shared ticket by itself, so a newer fold into one does not keep the
    // other from being published.
    context_.publishIfFresh(connectBoostedLevels, std::move(facts->value.first), facts->ticket);
    context_.publishIfFresh(syncedLevels, std::move(facts->value.second), facts->ticket);
}

Task<void> FactsModel::reloadUnlockFacts(std::string profileID) {
    const auto database = context_.playerDatabase;
    if (!database) {
        co_return;
    }
    auto readFacts = context_.tryOnWorker([database, profileID] { return database->fetchUnlockFacts(profileID); });
    const auto facts = co_await readFacts;
    if (!facts) {
        co_return;
    }
    std::map<std::string, bool> owned;
    for (const auto& [slug, fact] : *facts) {
        // A fact with any other value stays in the map as false, while a slug without a fact is
        // absent from it.
        owned[slug] = fact.observation.valueJSON == "true";
    }
    unlockOwnership.set(std::move(owned));
}

// Calls `admit` directly because `publishIfFresh` would set the list even when it is unchanged.
// The result is tested first, so a failed read does not use up a place in the list's order.
Task<void> FactsModel::reloadQuarantinedFacts(std::string profileID) {
    const auto database = context_.playerDatabase;
    if (!database) {
        co_return;
    }
    auto readFacts = context_.tryOnWorker([database, profileID, order = context_.readOrder] {
        const auto ticket = order->take();
        return Ordered{database->fetchQuarantinedFacts(profileID), ticket};
    });
    // The same list read again (the pass that can follow an import's own
    // read at its end) is not published again: the Data review would redraw
    // for nothing.
    if (auto facts = co_await readFacts; facts && context_.readOrder->admit(&quarantinedFacts, facts->ticket)) {
        quarantinedFacts.setIfChanged(std::move(facts->value));
    }
}

Task<void> FactsModel::setUnlockOwned(std::string slug, bool owned) {
    const auto database = context_.playerDatabase;
    const auto id = profiles_.activeProfileID();
    if (!database || !id) {
        co_return;
    }
    // Cleared before the write, so an older message does not linger after a success.
    context_.companionIssue.set(std::nullopt);
    // Read before the hop to the worker, so the stored time is that of the request and not of the
    // moment the worker got to it.
    const auto time = context_.now();
    auto write =
        context_.tryOnWorker([database, id, slug, owned, time] { database->setUnlockOwned(*id, slug, owned, time); });
    // A store call without a return value yields a `std::monostate` on success. An empty result
    // means that it threw, and the published ownership is then left as it was.
    if (!co_await write) {
        co_return;
    }
    co_await reloadUnlockFacts(*id);
}

// The list is read again after the write instead of being edited in place, so it shows what the
// store now holds.
Task<void> FactsModel::acceptQuarantinedFact(FactObservation observation) {
    const auto database = context_.playerDatabase;
    const auto id = profiles_.activeProfileID();
    if (!database || !id) {
        co_return;
    }
    context_.companionIssue.set(std::nullopt);
    auto accept = context_.tryOnWorker([database, observation] { database->acceptQuarantinedFact(observation); });
    if (!co_await accept) {
        co_return;
    }
    co_await reloadQuarantinedFacts(*id);
}

Task<void> FactsModel::rejectQuarantinedFact(FactObservation observation) {
    const auto database = context_.playerDatabase;
    const auto id = profiles_.activeProfileID();
    if (!database || !id) {
        co_return;
    }
    context_.companionIssue.set(std::nullopt);
    // Rejecting removes the stored observation itself, so the worker needs only its id.
    auto remove = context_.tryOnWorker([database, factID = observation.id] { database->deleteFact(factID); });
    if (!co_await remove) {
        co_return;
    }
    co_await reloadQuarantinedFacts(*id);
}

// Folds the boosts of a skill event into the published map without a store read. It leaves the
// base levels alone; those are folded in by `applyEventFacts`. An event without a type is derived
// as SKILL_CHANGED.
void FactsModel::noteConnectBoostedLevel(const RawPlayerEvent& event) {
    const auto writes = PlayerEventDerivation::derive(event.type.value_or("SKILL_CHANGED"), event.payloadJSON);
    for (const auto& level : writes.levels) {
        if (!level.boostedLevel) {
            continue;
        }
        // Copied afresh for each level, so the copy includes what the previous round of this loop
        // published.
        auto boosted = connectBoostedLevels();
        // At level 70 a boosted level of 75 is stored as 75, and a later 70 removes the entry.
        if (*level.boostedLevel > level.level) {
            boosted[level.skill] = *level.boostedLevel;
        } else if (*level.boostedLevel == level.level) {
            // The boost wore off: the calculator must not keep using it.
            if (boosted.erase(level.skill) == 0) {
                // Nothing was removed, so the map is unchanged and needs neither a ticket nor a
                // publish.
                continue;
            }
        } else {
            continue;
        }
        // Folded from a stored event: newer than any read taken before it.
        context_.publishIfFresh(connectBoostedLevels, std::move(boosted), context_.readOrder->takeForFold());
    }
}

}  // namespace orvane
