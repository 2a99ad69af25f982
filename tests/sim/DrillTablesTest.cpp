/*
 * Pins the numeric rules of the drill simulator to fixed values: healing and restore amounts,
 * prayer drain, run energy and the tiles that count as safe around Sol. Each test builds its own
 * inputs, so none depends on another having run. Out-of-range inputs sit beside ordinary ones
 * because the functions must clamp them, not fail.
 */
#include "sim/DrillActorState.h"
#include "sim/DrillPrayerDrainTable.h"
#include "sim/DrillRunEnergyTable.h"
#include "sim/DrillSolDodgeRules.h"
#include "sim/DrillSupplyTable.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(DrillSupplyTable, HealsAndRestoresByBoundedLevel) {
    struct Case {
        std::int64_t level, brew, restore;
    };
    // The heals fit level * 15 / 100 + 2 and the restores level / 4 + 8, each quotient rounded
    // down: level 70 gives 10 + 2 = 12 and 17 + 8 = 25. Levels 0 and -7 must match level 1, and
    // 150 must match 99.
    const Case cases[] = {{1, 2, 8}, {50, 9, 20}, {70, 12, 25}, {99, 16, 32}, {0, 2, 8}, {150, 16, 32}, {-7, 2, 8}};
    for (const Case& c : cases) {
        EXPECT_EQ(DrillSupplyTable::brewHeal(c.level), c.brew) << c.level;
        EXPECT_EQ(DrillSupplyTable::restorePrayer(c.level), c.restore) << c.level;
    }
    EXPECT_EQ(DrillSupplyTable::sharkHeal(), 20);
    EXPECT_EQ(DrillSupplyTable::karambwanHeal(), 18);
}

TEST(DrillSupplyTable, OnlyKarambwanShortensTheDelay) {
    // A kind added to allKinds is expected to take 3 ticks unless this check names it as an
    // exception.
    for (auto kind : DrillSupply::allKinds) {
        EXPECT_EQ(DrillSupplyTable::delayTicks(kind), kind == DrillSupply::Kind::karambwan ? 2 : 3) << rawValue(kind);
    }
}

TEST(DrillPrayerDrainTable, EffectAndResistance) {
    EXPECT_EQ(DrillPrayerDrainTable::drainEffect(JadPrayer::none), 0);
    EXPECT_EQ(DrillPrayerDrainTable::drainEffect(JadPrayer::magic), 12);
    EXPECT_EQ(DrillPrayerDrainTable::drainEffect(JadPrayer::ranged), 12);
    EXPECT_EQ(DrillPrayerDrainTable::resistance(-5), 60);
    EXPECT_EQ(DrillPrayerDrainTable::resistance(0), 60);
    // Together with the row for 0 this fits 60 + 2 * bonus: 60 + 30 = 90.
    EXPECT_EQ(DrillPrayerDrainTable::resistance(15), 90);
}

TEST(DrillRunEnergyTable, DrainByAgilityAndWeight) {
    const std::int64_t weights[] = {0, 10, 20, 32, 64, 200, -3};
    struct Row {
        std::int64_t agility;
        std::int64_t drain[7];
        std::int64_t recovery;
    };
    // Weights above 64 count as 64 and below 0 as 0.
    const Row rows[] = {
        {1, {59, 69, 79, 92, 126, 126, 59}, 15},
        {50, {50, 58, 66, 77, 105, 105, 50}, 20},
        {70, {46, 53, 61, 71, 97, 97, 46}, 22},
        {99, {40, 46, 53, 62, 85, 85, 40}, 24},
    };
    for (const Row& row : rows) {
        for (std::size_t i = 0; i < std::size(weights); ++i) {
            // The drains fit (60 + 67 * weight / 64) * (1 - agility / 300), with the weight term
            // and the product each rounded down. Agility 50 and weight 20 give 60 + 20 = 80, times
            // 5/6 is 66.7, so 66.
            EXPECT_EQ(DrillRunEnergyTable::drainPerRunningTick(row.agility, weights[i]), row.drain[i])
                << "agility " << row.agility << " weight " << weights[i];
        }
        EXPECT_EQ(DrillRunEnergyTable::recoveryPerTick(row.agility), row.recovery);
    }
    EXPECT_EQ(DrillRunEnergyTable::recoveryPerTick(0), 15);
    // Agility 500 must count as 99, whose drain at weight 0 is 40.
    EXPECT_EQ(DrillRunEnergyTable::drainPerRunningTick(500, 0), 40);
}

TEST(DrillRunEnergyTable, ComputedInDoubleWhereIntegersWouldRoundUp) {
    // In exact arithmetic these products are whole numbers one higher; the
    // double computation lands just below them.
    struct Case {
        std::int64_t agility, weight, drain;
    };
    // Agility 44 and weight 15 give 75 * 256 / 300, exactly 64, yet 63 is expected. Switching to
    // integers or reordering the floating-point steps can break these rows.
    for (const Case c : {Case{44, 15, 63}, Case{76, 15, 55}, Case{90, 29, 62}, Case{96, 15, 50}, Case{96, 63, 84}}) {
        EXPECT_EQ(DrillRunEnergyTable::drainPerRunningTick(c.agility, c.weight), c.drain)
            << c.agility << "/" << c.weight;
    }
}

TEST(DrillSolDodgeRules, TileCountsAreAtLeastOne) {
    const auto rules = DrillSolDodgeRules::make("x", "y", 0, -2);
    EXPECT_EQ(rules.shield1Tiles, 1);
    EXPECT_EQ(rules.shield2Tiles, 1);
    EXPECT_EQ(DrillSolDodgeRules{}, DrillSolDodgeRules::make("diagonal_or_back", "off_centre", 1, 2));
}

TEST(DrillSolDodgeRules, SafeTiles) {
    // A 5-tile Sol at (3, 0): centre column 5, first row beyond it 5.
    const DrillActorState sol = DrillActorState::make({.id = "sol", .kind = "sol", .size = 5, .origin = {3, 0}});
    const DrillSolDodgeRules defaults;
    const DrillSolDodgeRules anySide = DrillSolDodgeRules::make("diagonal_or_back", "sides", 1, 2);
    struct Case {
        TilePoint player;
        DrillSolTell tell;
        // Held by reference, so the rules objects must outlive the table.
        const DrillSolDodgeRules& rules;
        bool safe;
    };
    // Take dx = x - 5 and dy = y - 5. Player (5, 6) has dy = 1, which meets the one tile shield1
    // asks for but not the two of shield2.
    const Case cases[] = {
        // Centre column, two rows beyond: safe from spear1 and both shields, not spear2.
        {{5, 7}, DrillSolTell::spear1, defaults, true},
        {{5, 7}, DrillSolTell::spear2, defaults, false},
        {{5, 7}, DrillSolTell::shield1, defaults, true},
        {{5, 7}, DrillSolTell::shield2, defaults, true},
        // Right at the first row beyond.
        {{5, 5}, DrillSolTell::spear1, defaults, false},
        {{6, 5}, DrillSolTell::spear2, defaults, true},
        {{5, 6}, DrillSolTell::shield1, defaults, true},
        {{5, 6}, DrillSolTell::shield2, defaults, false},
        // Beside Sol, inside its rows: off-centre needs dy >= 0, other rules only dx != 0.
        {{9, 2}, DrillSolTell::spear2, defaults, false},
        {{9, 2}, DrillSolTell::spear2, anySide, true},
        {{5, 9}, DrillSolTell::spear2, anySide, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.rules.isSafe(c.tell, sol, c.player), c.safe)
            << rawValue(c.tell) << " at " << c.player.x << "," << c.player.y;
    }
}

}  // namespace
}  // namespace orvane
