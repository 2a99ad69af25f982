#include "model/facts/FactsModel.h"

#include <exception>
#include <utility>

#include "events/PlayerEventDerivation.h"
#include "model/facts/FactMapFolding.h"

namespace orvane {

namespace {

struct CompletionMaps {
    std::optional<std::map<std::string, ResolvedFact>> quests;
    std::optional<std::map<std::string, ResolvedFact>> diaryTasks;
    std::optional<std::map<std::string, ResolvedFact>> caTasks;
    std::optional<std::map<std::string, ResolvedFact>> caTaskNames;
    std::optional<std::optional<StoredAuditReport>> latestReport;
    std::optional<std::string> failure;
};

CompletionMaps readCompletionMaps(PlayerDatabase& database, const std::string& profileID) {
    CompletionMaps maps;
    try {
        maps.quests = database.fetchResolvedCompletionFacts(profileID, "quest");
        maps.diaryTasks = database.fetchResolvedCompletionFacts(profileID, "diary_task");
        maps.caTasks = database.fetchResolvedCompletionFacts(profileID, "ca_task");
        maps.caTaskNames = database.fetchResolvedCompletionFacts(profileID, "ca_task_name");
        maps.latestReport = database.fetchLatestAuditReport(profileID);
    } catch (const std::exception& error) {
        maps.failure = error.what();
    }
    return maps;
}

template <typename T>
void publishIfRead(Published<T>& field, std::optional<T>& value) {
    if (value) {
        field.set(std::move(*value));
    }
}

}  // namespace

Task<void> FactsModel::reloadCompletionMaps(std::string profileID) {
    const auto database = context_.playerDatabase;
    if (!database) {
        co_return;
    }
    auto read = context_.onWorker([database, profileID] { return readCompletionMaps(*database, profileID); });
    auto maps = co_await read;
    publishIfRead(questCompletionFacts, maps.quests);
    publishIfRead(diaryTaskCompletionFacts, maps.diaryTasks);
    publishIfRead(caTaskCompletionFacts, maps.caTasks);
    publishIfRead(caTaskNameCompletionFacts, maps.caTaskNames);
    if (maps.latestReport) {
        audit_.latestAuditReport.set(std::move(*maps.latestReport));
    }
    if (maps.failure) {
        context_.companionIssue.set(std::move(maps.failure));
    }
}

Task<void> FactsModel::reloadBossFacts(std::string profileID) {
    const auto database = context_.playerDatabase;
    if (!database) {
        co_return;
    }
    auto readKillCounts = context_.tryOnWorker(
        [database, profileID] { return database->fetchFactsForEntityType(profileID, "boss", "kc"); });
    const auto killCounts = co_await readKillCounts;
    if (!killCounts) {
        co_return;
    }
    bossKillCounts.set(FactMapFolding::bossKillCounts(*killCounts));
    auto readLogged = context_.tryOnWorker(
        [database, profileID] { return database->fetchFactsForEntityType(profileID, "collection_log", "logged"); });
    const auto logged = co_await readLogged;
    if (!logged) {
        co_return;
    }
    collectionLogFacts.set(FactMapFolding::collectionLog(*logged));
}

Task<void> FactsModel::reloadConnectBoostedLevels(std::string profileID) {
    const auto database = context_.playerDatabase;
    if (!database) {
        co_return;
    }
    auto read = context_.tryOnWorker([database, profileID] {
        auto boosted = database->fetchFactsForEntityType(profileID, "skill", "boosted_level");
        auto levels = database->fetchFactsForEntityType(profileID, "skill", "level");
        return std::pair(std::move(levels), std::move(boosted));
    });
    const auto facts = co_await read;
    if (!facts) {
        co_return;
    }
    connectBoostedLevels.set(FactMapFolding::boostedLevels(facts->first, facts->second));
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
        owned[slug] = fact.observation.valueJSON == "true";
    }
    unlockOwnership.set(std::move(owned));
}

Task<void> FactsModel::reloadQuarantinedFacts(std::string profileID) {
    const auto database = context_.playerDatabase;
    if (!database) {
        co_return;
    }
    auto readFacts = context_.tryOnWorker([database, profileID] { return database->fetchQuarantinedFacts(profileID); });
    if (auto facts = co_await readFacts) {
        quarantinedFacts.set(std::move(*facts));
    }
}

Task<void> FactsModel::setUnlockOwned(std::string slug, bool owned) {
    const auto database = context_.playerDatabase;
    const auto id = profiles_.activeProfileID();
    if (!database || !id) {
        co_return;
    }
    context_.companionIssue.set(std::nullopt);
    const auto time = context_.now();
    auto write =
        context_.tryOnWorker([database, id, slug, owned, time] { database->setUnlockOwned(*id, slug, owned, time); });
    if (!co_await write) {
        co_return;
    }
    co_await reloadUnlockFacts(*id);
}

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
    auto remove = context_.tryOnWorker([database, factID = observation.id] { database->deleteFact(factID); });
    if (!co_await remove) {
        co_return;
    }
    co_await reloadQuarantinedFacts(*id);
}

void FactsModel::noteConnectBoostedLevel(const RawPlayerEvent& event) {
    const auto writes = PlayerEventDerivation::derive(event.type.value_or("SKILL_CHANGED"), event.payloadJSON);
    for (const auto& level : writes.levels) {
        if (!level.boostedLevel) {
            continue;
        }
        auto boosted = connectBoostedLevels();
        if (*level.boostedLevel > level.level) {
            boosted[level.skill] = *level.boostedLevel;
        } else if (*level.boostedLevel == level.level) {
            // The boost wore off: the calculator must not keep using it.
            if (boosted.erase(level.skill) == 0) {
                continue;
            }
        } else {
            continue;
        }
        connectBoostedLevels.set(std::move(boosted));
    }
}

}  // namespace orvane
