// orvane-content-check PATH/game.db [--require-full]
// Runs every content query on a built pack and prints one line per list with
// its count. The first failure prints its text and exits non-zero, so a bad
// row never ships silently. --require-full also demands the counts a pack
// built from the public game data must reach and resolves every item, quest,
// boss and skill the authored guides name. The teaching content's own rules
// (five hazards, advice on every slayer task, ...) are checked always, and so
// are the goal templates and the core routine templates; with --require-full
// the kill-count facts must name known bosses and the farming runs verified
// growth times. The money-making tables' rules are checked always, and the
// methods are counted by how they value themselves (io, band or no detail).
#include <algorithm>
#include <cstdio>
#include <exception>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

#include "MoneyMethodContentRules.h"
#include "QuestContentRules.h"
#include "TrainingMethodTables.h"
#include "TeachingContentRules.h"
#include "features/dps/DpsAttackStyleOption.h"
#include "features/dps/DpsModifierSupport.h"
#include "features/goals/GoalTemplateContentCheck.h"
#include "features/plans/RoutineTemplateContentCheck.h"
#include "features/prices/GrandExchangeTax.h"
#include "foundation/CommandLineUsage.h"
#include "storage/content/SQLiteGameDatabase.h"

namespace {

// Opens a built pack, runs a table of named queries over it and then several sets of content
// rules. Each Check pairs a query with the smallest count a full pack must reach; the minimum is
// enforced only with --require-full and is 0 where a row in the table gives none. The rule checks
// print their problems to stderr and return how many there were, and main adds these to its
// shortfalls and turns the sum into the exit code. A query that throws ends the run at once,
// whereas shortfalls and problems are collected so that one run shows them all.
struct Check {
    const char* name;
    std::function<std::size_t(const orvane::SQLiteGameDatabase&)> count;
    std::size_t fullMinimum = 0;
};

// One item of each DPS rule with the flag the rule keys on.
struct FlaggedItem {
    std::int64_t itemID;
    // Must equal an entry of the item's flag list exactly, including any number after the colon.
    const char* flag;
};

// An item stands here once for each flag it must carry: 21012 appears three times, as a dragonbane
// crossbow, as a heavy ranged weapon and for the bolts it fires. The check takes its minimum from
// the size of this array, so a new line is demanded without any other change.
constexpr FlaggedItem kFlaggedItems[] = {
    {4081, "salve"},
    {10588, "salve_e"},
    {12017, "salve_i"},
    {12018, "salve_ei"},
    {11864, "slayer_helm"},
    {11865, "slayer_helm_i"},
    {8921, "black_mask"},
    {11784, "black_mask_i"},
    {11665, "void_piece:melee"},
    {11664, "void_piece:range"},
    {11663, "void_piece:magic"},
    {8839, "void_top"},
    {8840, "void_robe"},
    {8842, "void_gloves"},
    {13072, "void_elite"},
    {13073, "void_elite"},
    {22978, "dragonbane_lance"},
    {21012, "dragonbane_crossbow"},
    {19675, "arclight"},
    {29589, "emberlight"},
    {29589, "demonbane"},
    {4151, "abyssal_weapon"},
    {21298, "set_obsidian"},
    {21301, "set_obsidian"},
    {21304, "set_obsidian"},
    {6528, "obsidian_melee_weapon"},
    {11128, "berserker_necklace"},
    {20997, "tbow"},
    {26219, "fang"},
    {27246, "fang"},
    {22325, "scythe"},
    {25736, "scythe"},
    {25739, "scythe"},
    {25981, "keris_breaching"},
    {25979, "keris"},
    {30891, "keris_amascut"},
    {25865, "crystal_bow"},
    {23983, "crystal_bow"},
    {23971, "crystal_helm"},
    {23975, "crystal_body"},
    {23979, "crystal_legs"},
    {11905, "trident_seas"},
    {12899, "trident_swamp"},
    {22323, "sanguinesti"},
    {25731, "sanguinesti"},
    {27275, "shadow"},
    {24423, "harmonised_staff"},
    {12926, "ranged_light"},
    {21012, "ranged_heavy"},
    {10149, "ranged_mixed"},
    {28988, "blue_moon_spear"},
    {24419, "inquisitor_helm"},
    {24420, "inquisitor_body"},
    {24421, "inquisitor_legs"},
    {2402, "silverlight"},
    {6746, "silverlight"},
    {26241, "virtus"},
    {20714, "tome_fire"},
    {11998, "smoke_staff"},
    {10034, "chinchompa"},
    {25865, "fires_no_ammo"},
    {20997, "fires_arrows:7"},
    {21012, "fires_bolts:8"},
    {11212, "arrow_tier:7"},
    {21905, "bolt_tier:8"},
};

// Weapons whose category names their attack styles; a few categories the game
// data leaves blank carry none.
constexpr std::size_t kWeaponsWithStylesMinimum = 1500;

// Applies the application's own attackStyles to each weapon, so a weapon category it does not
// recognise lowers this count even though the item row is there.
std::size_t weaponsWithAttackStyles(const orvane::SQLiteGameDatabase& db) {
    std::size_t count = 0;
    for (const auto& item : db.fetchItemStats()) {
        if (item.slot == orvane::DpsEquipmentSlot::weapon && !orvane::attackStyles(item).empty()) {
            ++count;
        }
    }
    return count;
}

// How many of the rules' items carry their flag; names each one that does not.
std::size_t flaggedItems(const orvane::SQLiteGameDatabase& db) {
    std::size_t found = 0;
    for (const auto& wanted : kFlaggedItems) {
        const auto item = db.itemStats(wanted.itemID);
        // An item missing from the pack is treated as one with no flags, so it is reported and not
        // skipped.
        const auto flags =
            item ? orvane::DpsModifierSupport::parseJSONStringArray(item->flagsJSON) : std::set<std::string>{};
        if (flags.contains(wanted.flag)) {
            ++found;
        } else {
            // Printed with or without --require-full, but only with that option does the lower
            // count fail the check. A pack of authored content alone can therefore show these
            // lines and still pass.
            fmt::print(stderr, "item {} lacks the flag {}\n", wanted.itemID, wanted.flag);
        }
    }
    return found;
}

// Uses the same rule as teachingProblems, which is what makes a bad task fail; this function only
// supplies the number for the list.
std::size_t tasksWithAdvice(const orvane::SQLiteGameDatabase& db) {
    std::size_t count = 0;
    for (const auto& task : db.fetchSlayerTasks()) {
        count += orvane::contentbuild::TeachingContentRules::slayerAdviceProblems(task).empty() ? 1 : 0;
    }
    return count;
}

std::size_t hasMaster(const orvane::SQLiteGameDatabase& db, const std::string& slug) {
    const auto masters = db.fetchSlayerMasters();
    // Counts the masters with this slug rather than answering yes or no, so the result fits the
    // table and can be held against a minimum of 1.
    return std::count_if(masters.begin(), masters.end(), [&](const auto& master) { return master.slug == slug; });
}

// The teaching rules over the pack; names are resolved only in a full pack,
// since a pack of authored content alone has no items or quests to name.
std::vector<std::string> teachingProblems(const orvane::SQLiteGameDatabase& db, bool requireFull) {
    using orvane::contentbuild::TeachingContentRules;
    std::vector<std::string> problems;
    // The keys are read once for all guides, and only in full mode. Wrapping them in an optional
    // gives both branches one type and lets the loop below see whether names can be resolved.
    const auto keys = requireFull ? std::optional(orvane::contentbuild::PackKeys::read(db)) : std::nullopt;
    for (const auto& guide : db.fetchGuides()) {
        for (auto& problem : TeachingContentRules::guideShapeProblems(guide)) {
            // The rule returns a temporary vector that lives until the loop ends, so its strings
            // can be moved out instead of copied.
            problems.push_back(std::move(problem));
        }
        if (keys) {
            for (auto& problem : TeachingContentRules::guideReferenceProblems(guide, *keys)) {
                problems.push_back(std::move(problem));
            }
        }
    }
    // Slayer advice is checked in both modes, because these rules need the task alone and none of
    // the pack's keys.
    for (const auto& task : db.fetchSlayerTasks()) {
        for (auto& problem : TeachingContentRules::slayerAdviceProblems(task)) {
            problems.push_back(std::move(problem));
        }
    }
    return problems;
}

// Turns an optional result into 1 or 0, so that a lookup of a single row fits among the checks
// that count rows.
template <typename T>
std::size_t present(const std::optional<T>& value) {
    return value ? 1 : 0;
}

// The built-in exemptions the pack's list holds too: the pack replaces the
// built-in rules at start-up, so one it lacks would start paying tax.
std::size_t builtInTaxExemptionsInPack(const orvane::SQLiteGameDatabase& db) {
    // A pack without tax rules counts 0 exemptions, which is too few in full mode as long as the
    // built-in list is not empty.
    const auto rules = db.fetchGETaxRules();
    if (!rules) {
        return 0;
    }
    const auto& builtIn = orvane::GrandExchangeTax::bundledRules().exemptItemIDs;
    // Walks the built-in list and not the pack's, so additional exemptions in the pack neither
    // help nor harm. The minimum in the table is the size of the built-in list, which means one
    // absent item is enough to fail a full pack.
    return static_cast<std::size_t>(std::count_if(builtIn.begin(), builtIn.end(),
                                                  [&](std::int64_t id) { return rules->exemptItemIDs.contains(id); }));
}

// Only the drill supplies carry an icon (this project's own art).
std::size_t itemsWithIcons(const orvane::SQLiteGameDatabase& db) {
    // Kept in a variable because both iterators have to come from the same vector; two calls to
    // fetchItems would give two.
    const auto items = db.fetchItems();
    return static_cast<std::size_t>(
        std::count_if(items.begin(), items.end(), [](const auto& item) { return item.icon.has_value(); }));
}

// The table is built on the first call and kept for later ones. Its order is the order of the
// printed lines.
const std::vector<Check>& checks() {
    using DB = orvane::SQLiteGameDatabase;
    // A row without a third value has the minimum 0 and cannot fall short, but it is still useful:
    // the query has to run through without an exception. The minimums are lower bounds, not exact
    // counts, so a pack that grows with new game data needs no change here.
    static const std::vector<Check> all = {
        {"items", [](const DB& db) { return db.fetchItems().size(); }},
        {"items_with_icons", itemsWithIcons, 10},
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
        {"ge_tax_builtin_exemptions", builtInTaxExemptionsInPack,
         orvane::GrandExchangeTax::bundledRules().exemptItemIDs.size()},
        {"unlock_thresholds", [](const DB& db) { return db.fetchUnlockThresholds().size(); }},
        {"farming_patches", [](const DB& db) { return db.fetchFarmingPatches().size(); }},
        {"drops", [](const DB& db) { return db.fetchDrops().size(); }},
        {"goal_templates", [](const DB& db) { return db.fetchGoalTemplates().size(); }},
        {"ladder_steps", [](const DB& db) { return db.fetchLadderSteps().size(); }},
        {"boss_readiness_factors", [](const DB& db) { return db.fetchBossReadinessFactors().size(); }},
        {"item_stats", [](const DB& db) { return db.fetchItemStats().size(); }, 5000},
        {"monster_stats", [](const DB& db) { return db.fetchMonsterStats().size(); }, 2500},
        {"dps_flagged_items", flaggedItems, std::size(kFlaggedItems)},
        {"weapons_with_attack_styles", weaponsWithAttackStyles, kWeaponsWithStylesMinimum},
        {"guides", [](const DB& db) { return db.fetchGuides().size(); }, 8},
        {"clue_steps", [](const DB& db) { return db.fetchClueSteps().size(); }, 900},
        {"slayer_masters", [](const DB& db) { return db.fetchSlayerMasters().size(); }},
        {"slayer_master(duradel)", [](const DB& db) { return hasMaster(db, "duradel"); }, 1},
        {"slayer_tasks", [](const DB& db) { return db.fetchSlayerTasks().size(); }},
        {"slayer_tasks_with_advice", tasksWithAdvice},
        {"search(dragon)", [](const DB& db) { return db.search("dragon", 50).size(); }, 1},
        {"metadata(generated_at)", [](const DB& db) { return present(db.metadataValue("generated_at")); }},
    };
    return all;
}

// The skills as the hiscores name them; the pack's skill order adds any newer ones.
std::set<std::string, std::less<>> hiscoreSkillNames(const orvane::SQLiteGameDatabase& db) {
    // The fixed names make the rules work on a pack whose skill order is incomplete. "Overall" is
    // in the list although it is a total and not a skill, so callers that want real skills must
    // take it out, as checkTrainingMethods does.
    std::set<std::string, std::less<>> names = {"Overall",   "Attack",    "Defence",    "Strength",     "Hitpoints",
                                                "Ranged",    "Prayer",    "Magic",      "Cooking",      "Woodcutting",
                                                "Fletching", "Fishing",   "Firemaking", "Crafting",     "Smithing",
                                                "Mining",    "Herblore",  "Agility",    "Thieving",     "Slayer",
                                                "Farming",   "Runecraft", "Hunter",     "Construction", "Sailing"};
    // A name already in the set is not added again, so overlap between the two sources does no
    // harm.
    for (const auto& entry : db.fetchSkillOrder()) {
        names.insert(entry.name);
    }
    return names;
}

// The rules on slugs, milestones and skill names apply to every pack. The boss list is handed over
// only in full mode, and its absence tells the rules that kill-count facts cannot be compared with
// known bosses.
int checkGoalTemplates(const orvane::SQLiteGameDatabase& db, bool requireFull) {
    const auto problems = orvane::GoalTemplateContentCheck::problems(
        db.fetchGoalTemplates(), hiscoreSkillNames(db), requireFull ? std::optional(db.fetchBosses()) : std::nullopt);
    for (const auto& problem : problems) {
        fmt::print(stderr, "{}\n", problem);
    }
    return static_cast<int>(problems.size());
}

// Prints how the methods value themselves and the money-making table rules' problems.
int checkMoneyMethods(const orvane::SQLiteGameDatabase& db, const std::string& path) {
    const auto counts = orvane::contentbuild::MoneyMethodDetailCounts::of(db.fetchMoneyMethods());
    fmt::print("money_method_details io {} band {} none {}\n", counts.io, counts.band, counts.none);
    // Opens the same file a second time, read-only, because these rules take a plain connection
    // while the other checks go through the database object.
    orvane::sqlite::Connection connection(path, orvane::sqlite::Connection::Mode::ReadOnly);
    const auto problems = orvane::contentbuild::MoneyMethodContentRules::problems(connection);
    for (const auto& problem : problems) {
        fmt::print(stderr, "{}\n", problem);
    }
    return static_cast<int>(problems.size());
}

// With --require-full: quests a new account could not judge right.
int checkQuests(const orvane::SQLiteGameDatabase& db, bool requireFull) {
    // Without the public game data there are no quests to judge, so the check reports no problems
    // instead of failing such a pack.
    if (!requireFull) {
        return 0;
    }
    const auto problems = orvane::contentbuild::QuestContentRules::problems(db.fetchQuests());
    for (const auto& problem : problems) {
        fmt::print(stderr, "{}\n", problem);
    }
    return static_cast<int>(problems.size());
}

// With --require-full: every skill but Sailing, which no guide covers yet, has training methods.
int checkTrainingMethods(const orvane::SQLiteGameDatabase& db, bool requireFull) {
    if (!requireFull) {
        return 0;
    }
    // Starts from the names the hiscores use plus those in the pack's skill order, so a skill
    // added to that order needs training methods without a change here.
    auto skills = hiscoreSkillNames(db);
    std::set<std::string> trained;
    for (const auto& skill : skills) {
        // Leaves out the total and the one skill without a guide. Once training methods for
        // Sailing exist, its exception has to go, or a gap in them would pass unnoticed.
        if (skill != "Overall" && skill != "Sailing") {
            trained.insert(skill);
        }
    }
    const auto problems = orvane::contentbuild::TrainingMethodContentRules::problems(db.fetchTrainingMethods(), trained);
    for (const auto& problem : problems) {
        fmt::print(stderr, "{}\n", problem);
    }
    return static_cast<int>(problems.size());
}

// The core loop's templates, and with --require-full the timers of its farming runs.
int checkRoutineTemplates(const orvane::SQLiteGameDatabase& db, bool requireFull) {
    // Growth times are passed only in full mode. Without them the templates themselves are still
    // checked, but the timers of the farming runs are not.
    const auto problems = orvane::RoutineTemplateContentCheck::problems(
        db.fetchRoutineTemplates(), requireFull ? std::optional(db.fetchGrowthTimes()) : std::nullopt);
    for (const auto& problem : problems) {
        fmt::print(stderr, "{}\n", problem);
    }
    return static_cast<int>(problems.size());
}

}  // namespace

int main(int argc, char** argv) {
    const orvane::CommandLineUsage usage(
        "Usage: orvane-content-check PATH/game.db [--require-full]\n"
        "\n"
        "Runs every query of the content reader on the pack and prints one count per list.\n"
        "  --require-full   fail when a list has fewer rows than a pack built from the\n"
        "                   public game data holds, or when a guide names an item,\n"
        "                   quest, boss or skill the pack does not hold exactly once\n");
    std::optional<std::string> pack;
    bool requireFull = false;
    // The pack path and the option may come in either order. Arguments are judged from left to
    // right and the first one that decides ends the run, so an unknown option before a help option
    // is refused.
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (orvane::CommandLineUsage::asksForHelp(argument)) {
            return usage.showHelp();
        }
        if (argument == "--require-full") {
            requireFull = true;
        } else if (argument.starts_with("-")) {
            // Anything with a leading dash counts as an option; a pack whose name begins with one
            // has to be given as "./-name".
            return usage.refuse("Unknown option: " + std::string(argument));
        } else if (pack) {
            return usage.refuse("Only one pack is checked at a time");
        } else {
            pack = std::string(argument);
        }
    }
    if (!pack) {
        return usage.refuse("PATH/game.db is required");
    }
    try {
        // One database object serves all the checks. Only the money-making check opens the file
        // again, which is why it also receives the path.
        const orvane::SQLiteGameDatabase db(*pack, orvane::SQLiteGameDatabase::supportedSchemaVersion);
        int shortfalls = 0;
        for (const auto& check : checks()) {
            // The count is printed before it is compared, so the list on stdout also shows the
            // value that fell short.
            const std::size_t count = check.count(db);
            fmt::print("{} {}\n", check.name, count);
            // Reaching the minimum exactly is enough: in full mode 4000 catalog items pass and
            // 3999 fail. Without --require-full the number is merely shown.
            if (requireFull && count < check.fullMinimum) {
                fmt::print(stderr, "{} has {} rows, expected at least {}\n", check.name, count, check.fullMinimum);
                ++shortfalls;
            }
        }
        // Rule problems count as shortfalls in both modes, unlike the row counts above, because
        // authored content has to be right in any pack.
        for (const auto& problem : teachingProblems(db, requireFull)) {
            fmt::print(stderr, "{}\n", problem);
            ++shortfalls;
        }
        // Each of these returns its number of problems, so the calls do not depend on one another
        // and their order only sets the order of the report. The last two return 0 at once unless
        // --require-full is given.
        shortfalls += checkGoalTemplates(db, requireFull);
        shortfalls += checkMoneyMethods(db, *pack);
        shortfalls += checkRoutineTemplates(db, requireFull);
        shortfalls += checkQuests(db, requireFull);
        shortfalls += checkTrainingMethods(db, requireFull);
        // The sum is reduced to 0 or 1 and not returned as it is: on POSIX systems only the low
        // eight bits of the exit status reach the caller, so 256 problems would look like success.
        return shortfalls == 0 ? 0 : 1;
    } catch (const std::exception& error) {
        // stdout may be buffered while stderr is not. Flushing first keeps the counts already
        // printed ahead of the error when both go to the same place, which shows the query after
        // which the run broke off.
        std::fflush(stdout);
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
