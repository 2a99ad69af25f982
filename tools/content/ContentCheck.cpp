// orvane-content-check PATH/game.db [--require-full]
// Runs every content query on a built pack and prints one line per list with
// its count. The first failure prints its text and exits non-zero, so a bad
// row never ships silently. --require-full also demands the counts a pack
// built from the public game data must reach. The goal templates are checked
// too; with --require-full their kill-count facts must name known bosses.
#include <cstdio>
#include <exception>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "features/goals/GoalTemplateContentCheck.h"
#include "storage/content/SQLiteGameDatabase.h"

namespace {

struct Check {
    const char* name;
    std::function<std::size_t(const orvane::SQLiteGameDatabase&)> count;
    std::size_t fullMinimum = 0;
};

template <typename T>
std::size_t present(const std::optional<T>& value) {
    return value ? 1 : 0;
}

const std::vector<Check>& checks() {
    using DB = orvane::SQLiteGameDatabase;
    static const std::vector<Check> all = {
        {"items", [](const DB& db) { return db.fetchItems().size(); }},
        {"item_catalog", [](const DB& db) { return db.fetchItemCatalog().size(); }, 4000},
        {"item_name(995)", [](const DB& db) { return present(db.itemName(995)); }, 1},
        {"bosses", [](const DB& db) { return db.fetchBosses().size(); }, 60},
        {"skill_order", [](const DB& db) { return db.fetchSkillOrder().size(); }, 24},
        {"growth_times", [](const DB& db) { return db.fetchGrowthTimes().size(); }, 90},
        {"routine_templates", [](const DB& db) { return db.fetchRoutineTemplates().size(); }},
        {"money_methods", [](const DB& db) { return db.fetchMoneyMethods().size(); }},
        {"training_methods", [](const DB& db) { return db.fetchTrainingMethods().size(); }},
        {"drill_scenarios", [](const DB& db) { return db.fetchDrillScenarios().size(); }},
        {"spells", [](const DB& db) { return db.fetchSpells().size(); }},
        {"item_catalog_entry(995)", [](const DB& db) { return present(db.itemCatalogEntry(995)); }, 1},
        {"search_item_catalog(dragon)", [](const DB& db) { return db.searchItemCatalog("dragon", 50).size(); }, 1},
        {"xp_table", [](const DB& db) { return db.fetchXPTable().size(); }, 120},
        {"quests", [](const DB& db) { return db.fetchQuests().size(); }, 200},
        {"diaries", [](const DB& db) { return db.fetchDiaries().size(); }},
        {"diary_tasks", [](const DB& db) { return db.fetchDiaryTasks().size(); }, 480},
        {"combat_achievements", [](const DB& db) { return db.fetchCombatAchievements().size(); }, 600},
        {"ca_thresholds", [](const DB& db) { return db.fetchCAThresholds().size(); }},
        {"mistake_kinds", [](const DB& db) { return db.fetchMistakeKinds().size(); }},
        {"ca_task_name_map", [](const DB& db) { return db.fetchCATaskNameMap().size(); }},
        {"ge_tax_rules", [](const DB& db) { return present(db.fetchGETaxRules()); }},
        {"unlock_thresholds", [](const DB& db) { return db.fetchUnlockThresholds().size(); }},
        {"farming_patches", [](const DB& db) { return db.fetchFarmingPatches().size(); }},
        {"drops", [](const DB& db) { return db.fetchDrops().size(); }},
        {"goal_templates", [](const DB& db) { return db.fetchGoalTemplates().size(); }},
        {"ladder_steps", [](const DB& db) { return db.fetchLadderSteps().size(); }},
        {"boss_readiness_factors", [](const DB& db) { return db.fetchBossReadinessFactors().size(); }},
        {"item_stats", [](const DB& db) { return db.fetchItemStats().size(); }, 5000},
        {"monster_stats", [](const DB& db) { return db.fetchMonsterStats().size(); }, 2500},
        {"guides", [](const DB& db) { return db.fetchGuides().size(); }},
        {"clue_steps", [](const DB& db) { return db.fetchClueSteps().size(); }, 900},
        {"slayer_masters", [](const DB& db) { return db.fetchSlayerMasters().size(); }},
        {"slayer_tasks", [](const DB& db) { return db.fetchSlayerTasks().size(); }},
        {"search(dragon)", [](const DB& db) { return db.search("dragon", 50).size(); }, 1},
        {"metadata(generated_at)", [](const DB& db) { return present(db.metadataValue("generated_at")); }},
    };
    return all;
}

// The skills as the hiscores name them; the pack's skill order adds any newer ones.
std::set<std::string, std::less<>> hiscoreSkillNames(const orvane::SQLiteGameDatabase& db) {
    std::set<std::string, std::less<>> names = {
        "Overall", "Attack", "Defence", "Strength", "Hitpoints", "Ranged", "Prayer", "Magic", "Cooking",
        "Woodcutting", "Fletching", "Fishing", "Firemaking", "Crafting", "Smithing", "Mining", "Herblore", "Agility",
        "Thieving", "Slayer", "Farming", "Runecraft", "Hunter", "Construction", "Sailing"};
    for (const auto& entry : db.fetchSkillOrder()) {
        names.insert(entry.name);
    }
    return names;
}

int checkGoalTemplates(const orvane::SQLiteGameDatabase& db, bool requireFull) {
    const auto problems = orvane::GoalTemplateContentCheck::problems(
        db.fetchGoalTemplates(), hiscoreSkillNames(db),
        requireFull ? std::optional(db.fetchBosses()) : std::nullopt);
    for (const auto& problem : problems) {
        fmt::print(stderr, "{}\n", problem);
    }
    return static_cast<int>(problems.size());
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty() || args.size() > 2 || (args.size() == 2 && args[1] != "--require-full")) {
        std::fputs("usage: orvane-content-check PATH/game.db [--require-full]\n", stderr);
        return 2;
    }
    const bool requireFull = args.size() == 2;
    try {
        const orvane::SQLiteGameDatabase db(args[0], orvane::SQLiteGameDatabase::supportedSchemaVersion);
        int shortfalls = 0;
        for (const auto& check : checks()) {
            const std::size_t count = check.count(db);
            fmt::print("{} {}\n", check.name, count);
            if (requireFull && count < check.fullMinimum) {
                fmt::print(stderr, "{} has {} rows, expected at least {}\n", check.name, count, check.fullMinimum);
                ++shortfalls;
            }
        }
        shortfalls += checkGoalTemplates(db, requireFull);
        return shortfalls == 0 ? 0 : 1;
    } catch (const std::exception& error) {
        std::fflush(stdout);
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
