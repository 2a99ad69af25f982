/*
 * Measures how fast DpsEngine computes damage and how fast GearSnapshotParser reads a worn-gear
 * event. The engine runs on three inputs of growing breadth: one hand-built fixture, weapons and
 * bosses read from the shared JSON data, and special loadouts resolved against the built content
 * pack. In each case the stats are loaded and joined before the timed loop, which then only swaps
 * weapon or target and calculates. A benchmark whose data is missing or whose fixture gives an
 * unexpected result reports an error instead of a time.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "features/dps/DpsEngine.h"
#include "features/dps/GearSnapshotParser.h"
#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"
#include "storage/content/SQLiteGameDatabase.h"

namespace {

using namespace orvane;

// 99 strength, super combat, piety, aggressive: effective strength 156; a
// strength bonus of 264 gives floor(156 × 328 / 640 + 0.5) = 80.
DpsInput maxHit80Input() {
    GameItemStats weapon;
    weapon.slot = DpsEquipmentSlot::weapon;
    weapon.speedTicks = 4;
    weapon.bonuses.attack.slash = 150;
    // The 328 in the formula is this bonus plus 64: 156 × 328 / 640 is 79.95, and adding 0.5 gives
    // 80.45, so 80. Bonuses from 263 to 266 give the same hit, while 262 gives 79, so small
    // changes here can break the check in CalculateLargeTarget.
    weapon.bonuses.strength = 264;
    DpsInput input;
    input.style = DpsCombatStyle::slash;
    input.stance = DpsStance::aggressive;
    // The levels are given without the potion, which is set separately on the next line.
    input.visibleLevels = {99, 99, 99, 99};
    input.potion = PotionBoost::superCombat();
    input.prayer = PrayerBoost::piety();
    input.equipment[DpsEquipmentSlot::weapon] = weapon;
    input.target.slug = "large";
    input.target.hitpoints = 2000;
    input.target.defenceLevel = 200;
    input.target.slashDef = 100;
    return input;
}

void CalculateLargeTarget(benchmark::State& state) {
    const DpsInput input = maxHit80Input();
    // Checked once before timing, so a changed rule or fixture stops the benchmark instead of
    // quietly timing another calculation.
    if (DpsEngine::calculate(input).maxHit != 80) {
        state.SkipWithError("fixture no longer has maximum hit 80");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(DpsEngine::calculate(input));
    }
}
BENCHMARK(CalculateLargeTarget)->Unit(benchmark::kMicrosecond);

// Reads a file below the shared data folder. One that cannot be opened gives nullopt, which lets
// the caller skip its benchmark rather than fail.
std::optional<Json> sharedJson(const char* relativePath) {
    std::ifstream file(std::filesystem::path(ORVANE_SHARED_DIR) / "data" / relativePath);
    if (!file) {
        return std::nullopt;
    }
    // The empty braces are the end-of-stream iterator, so the whole file is read into the string.
    return json::tryParse(std::string(std::istreambuf_iterator<char>(file), {}));
}

// Gives 0 for a missing key and also for a value that is null or text, so gaps in the data count
// as no bonus. A fractional number loses its fraction: 2.5 becomes 2.
std::int64_t intOr(const Json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_number() ? found->get<std::int64_t>() : 0;
}

// Keeps the rows whose slot is exactly weapon, in file order. Fields read through intOr or value
// may be missing, but a weapon row without an offensive or bonuses object makes at throw.
std::vector<GameItemStats> weaponsFrom(const Json& equipment) {
    std::vector<GameItemStats> weapons;
    for (const Json& row : equipment) {
        if (row.value("slot", "") != "weapon") {
            continue;
        }
        GameItemStats item;
        item.itemID = intOr(row, "id");
        item.name = row.value("name", "");
        item.speedTicks = intOr(row, "speed");
        const Json& offence = row.at("offensive");
        // The values are assigned by position, so their order must match the order in which the
        // attack bonuses are declared.
        item.bonuses.attack = {intOr(offence, "stab"), intOr(offence, "slash"), intOr(offence, "crush"),
                               intOr(offence, "magic"), intOr(offence, "ranged")};
        const Json& bonuses = row.at("bonuses");
        item.bonuses.strength = intOr(bonuses, "str");
        item.bonuses.rangedStrength = intOr(bonuses, "ranged_str");
        item.bonuses.magicDamageTenths = intOr(bonuses, "magic_str");
        weapons.push_back(std::move(item));
    }
    return weapons;
}

// Joins boss rows to monsters by monster_id and stops once count bosses are found. Rows without a
// numeric id or without a matching monster are passed over, so fewer than count may come back. The
// scan over all monsters for each row is slow but runs only during setup.
std::vector<GameMonsterStats> bossesFrom(const Json& bossRows, const Json& monsters, std::size_t count) {
    std::vector<GameMonsterStats> bosses;
    for (const Json& boss : bossRows.at("rows")) {
        const auto id = boss.find("monster_id");
        if (id == boss.end() || !id->is_number()) {
            continue;
        }
        for (const Json& monster : monsters) {
            if (intOr(monster, "id") != id->get<std::int64_t>()) {
                continue;
            }
            const Json& skills = monster.at("skills");
            const Json& defence = monster.at("defensive");
            GameMonsterStats stats;
            // The slug comes from the boss row, while the name and all stats come from the monster
            // row.
            stats.slug = boss.value("slug", "");
            stats.name = monster.value("name", "");
            stats.hitpoints = intOr(skills, "hp");
            stats.defenceLevel = intOr(skills, "def");
            stats.magicLevel = intOr(skills, "magic");
            stats.stabDef = intOr(defence, "stab");
            stats.slashDef = intOr(defence, "slash");
            stats.crushDef = intOr(defence, "crush");
            stats.magicDef = intOr(defence, "magic");
            // Ranged defence is stored under the key standard, not ranged.
            stats.rangedDef = intOr(defence, "standard");
            stats.size = intOr(monster, "size");
            // The stats hold attributes as JSON text, so the parsed value is written back to a
            // string.
            stats.attributesJSON = json::dumpCompact(monster.at("attributes"));
            bosses.push_back(std::move(stats));
            // Takes the first monster with the id, so each boss row adds at most one entry.
            break;
        }
        if (bosses.size() == count) {
            break;
        }
    }
    return bosses;
}

// Every weapon of the public item stats against 20 bosses, each on its first
// listed style; items and counters report calculations per second.
void CalculateEveryWeaponAgainstBosses(benchmark::State& state) {
    const auto equipment = sharedJson("item_stats/equipment.json");
    const auto bossRows = sharedJson("boss/boss_join.json");
    const auto monsters = sharedJson("monster_stats/monsters.json");
    if (!equipment || !bossRows || !monsters) {
        state.SkipWithError("shared game data not found");
        return;
    }
    const auto weapons = weaponsFrom(*equipment);
    const auto bosses = bossesFrom(*bossRows, *monsters, 20);
    DpsInput input = maxHit80Input();
    // Levels, potion, prayer, style and stance stay those of the fixture, so every weapon here is
    // calculated as an aggressive slash; only the weapon and the target change below.
    input.equipment.clear();
    std::int64_t calculations = 0;
    for (auto _ : state) {
        for (const auto& weapon : weapons) {
            // Overwrites the same slot each time, so exactly one weapon is worn. Copying the
            // weapon and the boss into the input is part of the measured time.
            input.equipment[DpsEquipmentSlot::weapon] = weapon;
            for (const auto& boss : bosses) {
                input.target = boss;
                benchmark::DoNotOptimize(DpsEngine::calculate(input));
                ++calculations;
            }
        }
    }
    state.counters["weapons"] = static_cast<double>(weapons.size());
    state.counters["bosses"] = static_cast<double>(bosses.size());
    // kIsRate divides the total by the measured time, so the count has to run over all iterations
    // and not be reset in each.
    state.counters["calculations_per_second"] =
        benchmark::Counter(static_cast<double>(calculations), benchmark::Counter::kIsRate);
}
BENCHMARK(CalculateEveryWeaponAgainstBosses)->Unit(benchmark::kMillisecond);

// A loadout of the grid: worn item ids and how they attack.
struct GridLoadout {
    DpsCombatStyle style;
    DpsStance stance;
    // Holds slots and item ids only; the stats are looked up in the pack when the grid is set up.
    std::vector<std::pair<DpsEquipmentSlot, std::int64_t>> items;
};

// Special items of every kind the rules know, each with a plain body of gear.
const std::vector<GridLoadout>& gridLoadouts() {
    using S = DpsEquipmentSlot;
    // Built once on the first call and then shared. Each id added here must exist in the content
    // pack, or the whole grid benchmark is skipped.
    static const std::vector<GridLoadout> loadouts = {
        {DpsCombatStyle::slash, DpsStance::accurate, {{S::weapon, 4151}, {S::head, 11865}, {S::amulet, 19553}}},
        {DpsCombatStyle::stab, DpsStance::aggressive, {{S::weapon, 26219}, {S::amulet, 12018}}},
        {DpsCombatStyle::slash, DpsStance::aggressive, {{S::weapon, 22325}, {S::amulet, 19553}}},
        {DpsCombatStyle::stab, DpsStance::controlled, {{S::weapon, 22978}, {S::amulet, 19553}}},
        {DpsCombatStyle::stab, DpsStance::aggressive, {{S::weapon, 25981}, {S::amulet, 19553}}},
        {DpsCombatStyle::slash, DpsStance::aggressive, {{S::weapon, 29589}, {S::amulet, 19553}}},
        {DpsCombatStyle::crush,
         DpsStance::aggressive,
         {{S::weapon, 6528}, {S::head, 21298}, {S::body, 21301}, {S::legs, 21304}, {S::amulet, 11128}}},
        {DpsCombatStyle::slash,
         DpsStance::accurate,
         {{S::weapon, 4151}, {S::head, 11665}, {S::body, 13072}, {S::legs, 13073}, {S::gloves, 8842}}},
        {DpsCombatStyle::ranged, DpsStance::rapid, {{S::weapon, 20997}, {S::ammo, 11212}, {S::amulet, 19547}}},
        {DpsCombatStyle::ranged, DpsStance::rapid, {{S::weapon, 21012}, {S::ammo, 21905}, {S::amulet, 19547}}},
        {DpsCombatStyle::ranged,
         DpsStance::rapid,
         {{S::weapon, 25865}, {S::head, 23971}, {S::body, 23975}, {S::legs, 23979}}},
        {DpsCombatStyle::ranged, DpsStance::rapid, {{S::weapon, 12926}, {S::amulet, 19547}}},
        {DpsCombatStyle::magic, DpsStance::accurate, {{S::weapon, 27275}, {S::amulet, 12002}}},
        {DpsCombatStyle::magic, DpsStance::accurate, {{S::weapon, 22323}, {S::amulet, 12018}}},
        {DpsCombatStyle::magic, DpsStance::accurate, {{S::weapon, 12899}, {S::amulet, 12002}}},
    };
    return loadouts;
}

// The loadouts above against every verified boss row of the built content
// pack, items and monsters as the application reads them; evaluations per second.
void EvaluateLoadoutGridFromPack(benchmark::State& state) {
    const std::filesystem::path packPath(ORVANE_BUILT_GAME_DB);
    // Checked before the database is opened, so a build without a pack ends with a clear message.
    if (!std::filesystem::exists(packPath)) {
        state.SkipWithError("no built content pack");
        return;
    }
    const SQLiteGameDatabase database(packPath, SQLiteGameDatabase::supportedSchemaVersion);
    const auto items = database.fetchItemStats();
    std::vector<GameMonsterStats> monsters;
    for (auto& monster : database.fetchVerifiedMonsterStats()) {
        // Monsters without a boss slug are dropped, which limits the grid to bosses.
        if (monster.bossSlug) {
            monsters.push_back(std::move(monster));
        }
    }
    std::vector<DpsInput> inputs;
    for (const auto& loadout : gridLoadouts()) {
        DpsInput input;
        input.style = loadout.style;
        input.stance = loadout.stance;
        input.visibleLevels = {99, 99, 99, 99};
        // Potion and prayer follow the combat style; stab, slash and crush all fall through to the
        // melee choice.
        input.potion = loadout.style == DpsCombatStyle::ranged  ? PotionBoost::ranging()
                       : loadout.style == DpsCombatStyle::magic ? PotionBoost::saturatedHeart()
                                                                : PotionBoost::superCombat();
        input.prayer = loadout.style == DpsCombatStyle::ranged  ? PrayerBoost::rigour()
                       : loadout.style == DpsCombatStyle::magic ? PrayerBoost::augury()
                                                                : PrayerBoost::piety();
        // Set for every loadout, so bonuses that depend on a slayer task can count.
        input.onSlayerTask = true;
        for (const auto& [slot, id] : loadout.items) {
            const auto found =
                std::find_if(items.begin(), items.end(), [id](const auto& item) { return item.itemID == id; });
            // Stops at the first missing item, because a loadout without it would give a rate that
            // cannot be compared with other runs.
            if (found == items.end()) {
                state.SkipWithError("the content pack lacks a grid item");
                return;
            }
            // The slot comes from the loadout, not from the item's own record.
            input.equipment[slot] = *found;
        }
        inputs.push_back(std::move(input));
    }
    std::int64_t evaluations = 0;
    for (auto _ : state) {
        // Taken by reference because the target is replaced in place; the gear stays as set up, so
        // only the monster is copied for each evaluation.
        for (auto& input : inputs) {
            for (const auto& monster : monsters) {
                input.target = monster;
                benchmark::DoNotOptimize(DpsEngine::calculate(input));
                ++evaluations;
            }
        }
    }
    state.counters["loadouts"] = static_cast<double>(inputs.size());
    state.counters["monsters"] = static_cast<double>(monsters.size());
    state.counters["evaluations_per_second"] =
        benchmark::Counter(static_cast<double>(evaluations), benchmark::Counter::kIsRate);
}
BENCHMARK(EvaluateLoadoutGridFromPack)->Unit(benchmark::kMillisecond);

// A worn-gear event the size of a full capture: 28 items, the batch shape.
void ParseGearSnapshot28Items(benchmark::State& state) {
    std::string items;
    for (int i = 0; i < 28; ++i) {
        // Two string literals cannot be joined with a plus, hence the std::string around the first
        // raw one. The comma goes before every item but the first: item 1 has slot 1 and id 4152,
        // and the last has slot 27 and id 4178.
        items += (i == 0 ? "" : ",") + std::string(R"({"slot":)") + std::to_string(i) + R"(,"id":)" +
                 std::to_string(4151 + i) + R"(,"quantity":1})";
    }
    const std::string payload =
        R"({"events":[{"type":"EQUIPMENT_CHANGED","at":1700000000000,"data":{"items":[)" + items + "]}}]}";
    const auto parsed = GearSnapshotParser::parse(payload);
    // Makes sure the parser accepts this shape and keeps all 28 items, since a payload rejected
    // early would make the timing meaningless.
    if (!parsed || parsed->items.size() != 28) {
        state.SkipWithError("fixture no longer parses 28 items");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(GearSnapshotParser::parse(payload));
    }
}
BENCHMARK(ParseGearSnapshot28Items)->Unit(benchmark::kMicrosecond);

}  // namespace
