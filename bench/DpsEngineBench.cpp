#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "features/dps/DpsEngine.h"
#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"

namespace {

using namespace orvane;

// 99 strength, super combat, piety, aggressive: effective strength 156; a
// strength bonus of 264 gives floor(156 × 328 / 640 + 0.5) = 80.
DpsInput maxHit80Input() {
    GameItemStats weapon;
    weapon.slot = DpsEquipmentSlot::weapon;
    weapon.speedTicks = 4;
    weapon.bonuses.attack.slash = 150;
    weapon.bonuses.strength = 264;
    DpsInput input;
    input.style = DpsCombatStyle::slash;
    input.stance = DpsStance::aggressive;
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
    if (DpsEngine::calculate(input).maxHit != 80) {
        state.SkipWithError("fixture no longer has maximum hit 80");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(DpsEngine::calculate(input));
    }
}
BENCHMARK(CalculateLargeTarget)->Unit(benchmark::kMicrosecond);

std::optional<Json> sharedJson(const char* relativePath) {
    std::ifstream file(std::filesystem::path(ORVANE_SHARED_DIR) / "data" / relativePath);
    if (!file) {
        return std::nullopt;
    }
    return json::tryParse(std::string(std::istreambuf_iterator<char>(file), {}));
}

std::int64_t intOr(const Json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_number() ? found->get<std::int64_t>() : 0;
}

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
        item.bonuses.attack = {intOr(offence, "stab"), intOr(offence, "slash"), intOr(offence, "crush"),
                               intOr(offence, "magic"), intOr(offence, "ranged")};
        const Json& bonuses = row.at("bonuses");
        item.bonuses.strength = intOr(bonuses, "str");
        item.bonuses.rangedStrength = intOr(bonuses, "ranged_str");
        item.bonuses.magicDamagePercent = intOr(bonuses, "magic_str");
        weapons.push_back(std::move(item));
    }
    return weapons;
}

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
            stats.slug = boss.value("slug", "");
            stats.name = monster.value("name", "");
            stats.hitpoints = intOr(skills, "hp");
            stats.defenceLevel = intOr(skills, "def");
            stats.magicLevel = intOr(skills, "magic");
            stats.stabDef = intOr(defence, "stab");
            stats.slashDef = intOr(defence, "slash");
            stats.crushDef = intOr(defence, "crush");
            stats.magicDef = intOr(defence, "magic");
            stats.rangedDef = intOr(defence, "standard");
            stats.size = intOr(monster, "size");
            stats.attributesJSON = json::dumpCompact(monster.at("attributes"));
            bosses.push_back(std::move(stats));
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
    input.equipment.clear();
    std::int64_t calculations = 0;
    for (auto _ : state) {
        for (const auto& weapon : weapons) {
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
    state.counters["calculations_per_second"] =
        benchmark::Counter(static_cast<double>(calculations), benchmark::Counter::kIsRate);
}
BENCHMARK(CalculateEveryWeaponAgainstBosses)->Unit(benchmark::kMillisecond);

}  // namespace
