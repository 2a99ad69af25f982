#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <filesystem>

#include "features/dps/DpsEngine.h"
#include "features/dps/DpsFixtures.h"
#include "features/dps/DpsProbe.h"
#include "storage/content/SQLiteGameDatabase.h"

namespace orvane {
namespace {

// Equal to the last bit, so a planner ranking through `dpsOnly` orders
// exactly as one through `calculate` would.
void expectSameDpsBits(const DpsInput& input, const std::string& what) {
    const double full = DpsEngine::calculate(input).dps;
    const double only = DpsEngine::dpsOnly(input);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(full), std::bit_cast<std::uint64_t>(only)) << what;
}

// Every weapon of the built content pack, in each of the five styles, with
// and without a spell, against the first verified monsters: the special-item
// rules, powered staves and target rules all take part.
TEST(DpsEngineDpsOnly, SameDpsAsTheFullCalculationOverEveryPackWeapon) {
    const std::filesystem::path packPath(ORVANE_BUILT_GAME_DB);
    if (!std::filesystem::exists(packPath)) {
        GTEST_SKIP() << "no built content pack";
    }
    const SQLiteGameDatabase database(packPath, SQLiteGameDatabase::supportedSchemaVersion);
    const auto content = DpsProbe::loadContent(database);
    ASSERT_FALSE(content.monsters.empty());
    const std::size_t monsterCount = std::min<std::size_t>(content.monsters.size(), 4);
    int weapons = 0;
    for (const auto& item : content.items) {
        if (item.slot != DpsEquipmentSlot::weapon) {
            continue;
        }
        ++weapons;
        for (std::size_t m = 0; m < monsterCount; ++m) {
            for (const auto style : {DpsCombatStyle::stab, DpsCombatStyle::slash, DpsCombatStyle::crush,
                                     DpsCombatStyle::ranged, DpsCombatStyle::magic}) {
                DpsInput input;
                input.style = style;
                input.stance = style == DpsCombatStyle::ranged ? DpsStance::rapid : DpsStance::accurate;
                input.visibleLevels = {90, 90, 90, 90};
                input.potion = PotionBoost::superCombat();
                input.prayer = PrayerBoost::piety();
                input.equipment = {{DpsEquipmentSlot::weapon, item}};
                input.target = content.monsters[m];
                input.onSlayerTask = m % 2 == 1;
                expectSameDpsBits(input, item.name + " vs " + content.monsters[m].slug);
                if (style == DpsCombatStyle::magic) {
                    input.spell = SpellChoice{"fire-surge", "Fire Surge", 24};
                    expectSameDpsBits(input, item.name + " casting vs " + content.monsters[m].slug);
                }
            }
        }
    }
    EXPECT_GT(weapons, 100);
}

// The small fixture weapons the engine's own tests use, on a target with
// no hitpoints (no kill time at all) and one with many.
TEST(DpsEngineDpsOnly, SameDpsAsTheFullCalculationOverFixtureWeapons) {
    for (const auto* flags :
         {"[]", R"(["blowpipe"])", R"(["salamander"])", R"(["crossbow"])", R"(["dragon_hunter"])"}) {
        for (const std::int64_t hitpoints : {0, 1, 450}) {
            auto weapon = testing::dpsItem(DpsEquipmentSlot::weapon, std::string(flags), "Fixture", 4);
            weapon.bonuses.attack.slash = 90;
            weapon.bonuses.attack.ranged = 90;
            weapon.bonuses.strength = 80;
            weapon.bonuses.rangedStrength = 40;
            DpsInput input;
            input.visibleLevels = {99, 99, 99, 99};
            input.equipment = {{DpsEquipmentSlot::weapon, weapon}};
            input.target = testing::dpsTarget(120, 60);
            input.target.hitpoints = hitpoints;
            expectSameDpsBits(input, std::string(flags) + " hp " + std::to_string(hitpoints));
            input.style = DpsCombatStyle::ranged;
            input.stance = DpsStance::rapid;
            expectSameDpsBits(input, std::string(flags) + " ranged hp " + std::to_string(hitpoints));
        }
    }
}

}  // namespace
}  // namespace orvane
