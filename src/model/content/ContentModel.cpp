/*
 * Reads the content pack on a worker and moves the results into the published lists in stages: the
 * main lists all or nothing, then the extras part by part, and the combat stats only on request.
 * The main lists must be published before the extras are handled, because the fallback task name
 * map is built from the published combat achievements. Of the two combat stats flags, one keeps a
 * second read from starting and the other tells that both lists are there.
 */
#include "model/content/ContentModel.h"

#include <exception>

#include "features/codex/CAPlanner.h"
#include "features/prices/GrandExchangeTax.h"
#include "foundation/AppLog.h"
#include "foundation/JsonDecodingError.h"
#include "model/preferences/SettingTextParsing.h"
#include "storage/content/GameDatabaseError.h"
#include "storage/sqlite/SqliteError.h"

namespace orvane {

namespace {

// What start-up reads after the main content lists; each part failing alone
// only leaves that part empty.
struct ContentExtras {
    std::vector<GameSpell> spells;
    std::vector<MistakeKindDef> mistakeKinds;
    std::map<std::string, std::string> caTaskNameMap;
    std::vector<GameTrainingMethod> trainingMethods;
    std::vector<DrillScenarioDefinition> drillScenarios;
    // None when the pack has no rules and also when reading them failed; load() treats the two
    // alike.
    std::optional<GrandExchangeTaxRules> taxRules;
};

// A content read that may fail alone: its error is logged and the part stays empty.
template <typename T, typename F>
T orEmpty(std::string_view part, F read) {
    // Only these three error types are absorbed. Another exception leaves the function, and
    // readContentExtras with it.
    try {
        return read();
    } catch (const GameDatabaseError& error) {
        AppLog::warning("ContentPack", std::string(part) + " unreadable: " + error.what());
    } catch (const sqlite::SqliteError& error) {
        AppLog::warning("ContentPack", std::string(part) + " unreadable: " + error.what());
    } catch (const JsonDecodingError& error) {
        AppLog::warning("ContentPack", std::string(part) + " unreadable: " + error.what());
    }
    return T{};
}

// Each part goes through its own orEmpty call, so unreadable spells, for example, still let the
// mistake kinds and all later parts be read.
ContentExtras readContentExtras(const GameDatabase& database) {
    ContentExtras extras;
    extras.spells = orEmpty<std::vector<GameSpell>>("Spells", [&] { return database.fetchSpells(); });
    extras.mistakeKinds =
        orEmpty<std::vector<MistakeKindDef>>("Mistake kinds", [&] { return database.fetchMistakeKinds(); });
    extras.caTaskNameMap = orEmpty<std::map<std::string, std::string>>("Combat achievement names",
                                                                       [&] { return database.fetchCATaskNameMap(); });
    extras.trainingMethods =
        orEmpty<std::vector<GameTrainingMethod>>("Training methods", [&] { return database.fetchTrainingMethods(); });
    extras.drillScenarios = orEmpty<std::vector<DrillScenarioDefinition>>(
        "Drill scenarios", [&] { return database.fetchDrillScenarios(); });
    extras.taxRules = orEmpty<std::optional<GrandExchangeTaxRules>>("Grand Exchange tax rules",
                                                                    [&] { return database.fetchGETaxRules(); });
    return extras;
}

}  // namespace

Task<void> ContentModel::load() {
    // The worker jobs capture this handle by value, so the pack stays open for them while they
    // run.
    const auto content = context_.gameDatabase;
    if (!content) {
        co_return;
    }
    std::optional<ContentPackContents> contents;
    std::optional<std::string> failure;
    try {
        auto readPack = context_.onWorker([content] { return ContentPackContents::read(*content); });
        contents = co_await readPack;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    // Nothing has been published at this point, so a failed read leaves the lists as they were,
    // and the extras are not tried.
    if (failure) {
        context_.launchIssue.set(failure);
        co_return;
    }
    // Published before the extras are read, so screens have the main lists while the second worker
    // job still runs.
    publish(std::move(*contents));

    auto readExtras = context_.onWorker([content] { return readContentExtras(*content); });
    auto extras = co_await readExtras;
    // A pack without the tax tables leaves the built-in rules active.
    if (extras.taxRules) {
        GrandExchangeTax::install(*extras.taxRules);
    }
    spells.set(std::move(extras.spells));
    mistakeKinds.set(std::move(extras.mistakeKinds));
    auto nameMap = std::move(extras.caTaskNameMap);
    // Empty stands for a failed read as well as for a pack without names; in both cases the map is
    // derived from the achievements published above.
    if (nameMap.empty()) {
        nameMap = CAPlanner::nameMap(combatAchievements());
    }
    // Not moved from, because the hand-over to the player store below still needs the map.
    caTaskNameMap.set(nameMap);
    if (const auto database = context_.playerDatabase) {
        // The job owns its copy of the map, and it is mutable so that the copy can be moved into
        // the store.
        auto handOver =
            context_.onWorker([database, nameMap]() mutable { database->setCATaskNameMap(std::move(nameMap)); });
        co_await handOver;
    }
    trainingMethods.set(std::move(extras.trainingMethods));
    if (!extras.drillScenarios.empty()) {
        drillScenarios.set(std::move(extras.drillScenarios));
    }
}

void ContentModel::requestCombatStats() {
    const auto content = context_.gameDatabase;
    if (!content || combatStatsRequested_) {
        return;
    }
    // Set before the read starts, so a request made while it runs returns early. It stays set
    // after a success, which makes later requests do nothing.
    combatStatsRequested_ = true;
    startDetached(loadCombatStats(content));
}

Task<void> ContentModel::loadCombatStats(std::shared_ptr<const GameDatabase> content) {
    struct CombatStats {
        std::vector<GameItemStats> items;
        std::vector<GameMonsterStats> monsters;
    };
    auto read = context_.onWorker([content] {
        // Both fetches share one orEmpty call, so a failure in either discards both lists. The
        // optional tells that failure from a good read of empty lists, which still counts as read.
        return orEmpty<std::optional<CombatStats>>("Combat stats", [&] {
            return std::optional<CombatStats>(
                CombatStats{content->fetchItemStats(), content->fetchVerifiedMonsterStats()});
        });
    });
    auto stats = co_await read;
    if (!stats) {
        combatStatsRequested_ = false;
        co_return;
    }
    itemStats.set(std::move(stats->items));
    combatStatsRead_ = true;
    monsterStats.set(std::move(stats->monsters));
}

// Takes the contents by value so that each list can be moved out. The lists go out one at a time:
// while the items are being set, those further down still hold their former values.
void ContentModel::publish(ContentPackContents contents) {
    items.set(std::move(contents.items));
    bosses.set(std::move(contents.bosses));
    quests.set(std::move(contents.quests));
    diaries.set(std::move(contents.diaries));
    diaryTasks.set(std::move(contents.diaryTasks));
    combatAchievements.set(std::move(contents.combatAchievements));
    caThresholds.set(std::move(contents.caThresholds));
    unlockThresholds.set(std::move(contents.unlockThresholds));
    farmingPatches.set(std::move(contents.farmingPatches));
    skillOrder.set(std::move(contents.skillOrder));
    growthTimes.set(std::move(contents.growthTimes));
    routineTemplates.set(std::move(contents.routineTemplates));
    moneyMethods.set(std::move(contents.moneyMethods));
    xpTable.set(std::move(contents.xpTable));
    drops.set(std::move(contents.drops));
    goalTemplates.set(std::move(contents.goalTemplates));
    ladderSteps.set(std::move(contents.ladderSteps));
    bossReadinessFactors.set(std::move(contents.bossReadinessFactors));
    guides.set(std::move(contents.guides));
    clueSteps.set(std::move(contents.clueSteps));
    slayerMasters.set(std::move(contents.slayerMasters));
    slayerTasks.set(std::move(contents.slayerTasks));
    // Without a stamp in the pack, the published date keeps its former value.
    if (contents.generatedAtText) {
        contentGeneratedAt.set(SettingTextParsing::wholeSecondInternetDate(*contents.generatedAtText));
    }
    graveMinutes.set(contents.graveMinutes);
    contentSchemaVersion.set(std::move(contents.schemaVersion));
}

}  // namespace orvane
