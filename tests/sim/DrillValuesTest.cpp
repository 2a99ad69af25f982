/*
 * Checks the value types that the drill simulation is built from, mainly what their make functions
 * do with bad or absent fields. A make call takes a loosely filled value and returns one whose
 * fields lie in range, deriving some defaults from fields already clamped. Building a struct
 * directly skips that step, and a few tests do so on purpose to see how later code copes. Absent
 * optionals must stay distinct from optionals given as zero.
 */
#include "sim/DrillActorState.h"
#include "sim/DrillInput.h"
#include "sim/DrillPlayer.h"
#include "sim/DrillReview.h"
#include "sim/DrillRules.h"
#include "sim/DrillState.h"
#include "sim/ScheduledHit.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

using Kind = DrillSupply::Kind;

TEST(DrillRules, ClampsInOrder) {
    struct Case {
        const char* name;
        DrillRules given;
        std::int64_t cycle, cueLead, travel;
    };
    // Clamping runs from cycle to lead to travel, since each limit or default uses the one before.
    // In the first row cycle 1 becomes 2, lead 5 is then cut to cycle - 1 = 1, and the absent
    // travel takes that clamped lead, 1. Clamping the lead against the raw cycle would leave no
    // valid range. A travel that is given is kept apart from the lead, and 0 counts as given, so
    // it rises to 1.
    const Case cases[] = {
        {"cycle 1 with lead 5", {.attackCycleTicks = 1, .cueLeadTicks = 5}, 2, 1, 1},
        {"lead 0", {.attackCycleTicks = 8, .cueLeadTicks = 0}, 8, 1, 1},
        {"lead equal to cycle", {.attackCycleTicks = 8, .cueLeadTicks = 8}, 8, 7, 7},
        {"travel given", {.attackCycleTicks = 8, .cueLeadTicks = 3, .travelTicks = 6}, 8, 3, 6},
        {"travel given as 0", {.attackCycleTicks = 8, .cueLeadTicks = 3, .travelTicks = 0}, 8, 3, 1},
    };
    for (const Case& c : cases) {
        const DrillRules rules = DrillRules::make(c.given);
        EXPECT_EQ(rules.attackCycleTicks, c.cycle) << c.name;
        EXPECT_EQ(rules.cueLeadTicks, c.cueLead) << c.name;
        EXPECT_EQ(rules.travelTicks, c.travel) << c.name;
    }
}

TEST(DrillRules, RaisesCountsAndPresentOptionals) {
    const DrillRules rules = DrillRules::make({.meleeRange = -1,
                                               .prayerBonus = -4,
                                               .arenaWidth = 0,
                                               .arenaHeight = -3,
                                               .healerSpawnAtTick = 0,
                                               .normalCycleTicks = 0,
                                               .enrageAtHP = -5,
                                               .bossHitpoints = 0,
                                               .shieldMoveCadenceTicks = 0,
                                               .bossHPDrainPerAttack = 0,
                                               .spearCycleTicks = 1,
                                               .aoeResponseTicks = 0});
    EXPECT_EQ(rules.meleeRange, 0);
    EXPECT_EQ(rules.prayerBonus, 0);
    EXPECT_EQ(rules.arenaWidth, 1);
    EXPECT_EQ(rules.arenaHeight, 1);
    EXPECT_EQ(rules.healerSpawnAtTick, 1);
    EXPECT_EQ(rules.normalCycleTicks, 2);
    // Was not given, so it stays empty; the minimum applies only to optionals that hold a value.
    EXPECT_EQ(rules.enragedCycleTicks, std::nullopt);
    EXPECT_EQ(rules.enrageAtHP, 0);
    EXPECT_EQ(rules.bossHitpoints, 1);
    EXPECT_EQ(rules.shieldMoveCadenceTicks, 1);
    EXPECT_EQ(rules.bossHPDrainPerAttack, 1);
    // Cycle lengths have a minimum of 2, while the other tick counts here stop at 1.
    EXPECT_EQ(rules.spearCycleTicks, 2);
    EXPECT_EQ(rules.shieldCycleTicks, std::nullopt);
    EXPECT_EQ(rules.aoeResponseTicks, 1);
}

TEST(DrillState, ClampsTickCyclesAndShieldDirection) {
    struct Case {
        std::int64_t dir, expected;
    };
    // Only the sign survives: -7 becomes -1 and 5 becomes 1. Zero becomes 1, so the shield always
    // has a direction.
    for (const Case c : {Case{0, 1}, Case{-7, -1}, Case{5, 1}, Case{-1, -1}}) {
        EXPECT_EQ(DrillState::make({.shieldMoveDir = c.dir}).shieldMoveDir, c.expected) << c.dir;
    }
    const DrillState state = DrillState::make({.tick = -3, .completedAttackCycles = -1});
    EXPECT_EQ(state.tick, 0);
    EXPECT_EQ(state.completedAttackCycles, 0);
    EXPECT_EQ(state.review, DrillReview{});
}

TEST(DrillPlayer, StartingPlayer) {
    const DrillPlayer player = DrillPlayer::starting(0, 0, {DrillSupply::make(Kind::shark, 2)}, {3, 4});
    // A starting player is raised to at least 1 hitpoint, whereas make accepts 0 hitpoints, as the
    // next test shows.
    EXPECT_EQ(player.hp, 1);
    EXPECT_EQ(player.maxHP, 1);
    EXPECT_EQ(player.prayerPoints, 1);
    EXPECT_EQ(player.maxPrayerPoints, 1);
    EXPECT_EQ(player.activeOverhead, JadPrayer::none);
    EXPECT_EQ(player.runEnergy, 10000);
    EXPECT_TRUE(player.isRunning);
    EXPECT_EQ(player.agilityLevel, 99);
    EXPECT_EQ(player.position, (TilePoint{3, 4}));
    // ASSERT ends the test on a wrong size, which keeps the indexing below within bounds.
    ASSERT_EQ(player.inventorySlots.size(), 28U);
    EXPECT_EQ(player.inventorySlots[1], DrillInventoryItem::make(Kind::shark));
    // Two sharks fill slots 0 and 1, so slot 2 is the first empty one.
    EXPECT_EQ(player.inventorySlots[2], std::nullopt);
}

TEST(DrillPlayer, FullInitialiserClamps) {
    const DrillPlayer capped = DrillPlayer::make({.hp = 120, .maxHP = 99, .runEnergy = 0, .isRunning = true});
    EXPECT_EQ(capped.hp, 99);
    // Running cannot stay on with no energy, even when it is asked for.
    EXPECT_FALSE(capped.isRunning);

    const DrillPlayer ranges = DrillPlayer::make({.hp = -4,
                                                  .maxHP = 0,
                                                  .prayerPoints = 70,
                                                  .runEnergy = 12000,
                                                  .agilityLevel = 0,
                                                  .prayerDrainAccumulator = -1,
                                                  .supplyReadyTick = -2});
    // The two hitpoint limits differ: the current value may be 0, but the maximum is at least 1.
    EXPECT_EQ(ranges.hp, 0);
    EXPECT_EQ(ranges.maxHP, 1);
    // The maximum prayer follows the given points when not named.
    EXPECT_EQ(ranges.maxPrayerPoints, 70);
    EXPECT_EQ(ranges.prayerPoints, 70);
    EXPECT_EQ(ranges.runEnergy, 10000);
    EXPECT_TRUE(ranges.isRunning);
    EXPECT_EQ(ranges.agilityLevel, 1);
    EXPECT_EQ(ranges.prayerDrainAccumulator, 0);
    EXPECT_EQ(ranges.supplyReadyTick, 0);

    const DrillPlayer lowered = DrillPlayer::make({.prayerPoints = 70, .maxPrayerPoints = 43});
    // When both are given, the maximum wins and the points are cut from 70 to 43.
    EXPECT_EQ(lowered.prayerPoints, 43);

    // Slots follow the inventory unless given.
    const std::vector<DrillSupply> restores{DrillSupply::make(Kind::restore, 1)};
    EXPECT_EQ(DrillPlayer::make({.inventory = restores}).inventorySlots[0], DrillInventoryItem::make(Kind::restore));
    // Slots passed as empty are padded to 28 empty ones; they are not refilled from the restore in
    // the inventory.
    EXPECT_EQ(DrillPlayer::make({.inventory = restores, .inventorySlots = {}}).inventorySlots, DrillInventorySlots(28));
}

TEST(DrillPlayer, RunEnergyPercentRoundsDown) {
    // 9999 of 10000 is 99.99 percent, so 100 appears only at full energy.
    EXPECT_EQ(DrillPlayer::make({.runEnergy = 9999}).runEnergyPercent(), 99);
    EXPECT_EQ(DrillPlayer::make({.runEnergy = 0}).runEnergyPercent(), 0);
    EXPECT_EQ(DrillPlayer::make({.runEnergy = 10000}).runEnergyPercent(), 100);
}

TEST(DrillPlayer, InventorySlotLayout) {
    const auto full =
        DrillPlayer::expandedInventorySlots({DrillSupply::make(Kind::shark, 20), DrillSupply::make(Kind::brew, 10)});
    ASSERT_EQ(full.size(), 28U);
    for (std::size_t i = 0; i < 28; ++i) {
        // The sharks take slots 0 to 19, leaving room for 8 of the 10 brews; the last two are
        // dropped. Each brew takes its own slot and starts with 4 doses.
        const auto expected = i < 20 ? DrillInventoryItem::make(Kind::shark) : DrillInventoryItem{Kind::brew, 4};
        EXPECT_EQ(full[i], expected) << i;
    }

    const auto sparse = DrillPlayer::expandedInventorySlots(
        {DrillSupply::make(Kind::restore, 3), DrillSupply::make(Kind::shark, 0), DrillSupply{Kind::karambwan, -2}});
    // The negative quantity is set directly, bypassing make, and must add no items, just like the
    // zero. Three restores leave 28 - 3 = 25 empty slots.
    EXPECT_EQ(std::count(sparse.begin(), sparse.end(), std::nullopt), 25);
    EXPECT_EQ(sparse[2], (DrillInventoryItem{Kind::restore, 4}));

    DrillInventorySlots thirty(30, DrillInventoryItem::make(Kind::shark));
    // A gap at the last slot that is kept shows that trimming drops the tail and does not move
    // later items forward.
    thirty[27] = std::nullopt;
    const auto cut = DrillPlayer::normalizedInventorySlots(thirty);
    EXPECT_EQ(cut.size(), 28U);
    EXPECT_EQ(cut[27], std::nullopt);
    EXPECT_EQ(DrillPlayer::normalizedInventorySlots({}), DrillInventorySlots(28));
}

TEST(DrillInventoryItem, DosesOnlyForPotions) {
    struct Case {
        Kind kind;
        std::optional<std::int64_t> given, expected;
    };
    // Food never carries doses, even if some are given. For potions a count is held between 1 and
    // 4, and an absent count means a full 4.
    const Case cases[] = {
        {Kind::shark, 3, std::nullopt},
        {Kind::karambwan, std::nullopt, std::nullopt},
        {Kind::brew, 9, 4},
        {Kind::brew, 0, 1},
        {Kind::restore, std::nullopt, 4},
        {Kind::restore, 2, 2},
    };
    for (const Case& c : cases) {
        const auto item = DrillInventoryItem::make(c.kind, c.given);
        EXPECT_EQ(item.dosesRemaining, c.expected) << rawValue(c.kind);
        EXPECT_EQ(item.isPotion(), c.expected.has_value()) << rawValue(c.kind);
    }
    EXPECT_EQ(DrillSupply::make(Kind::shark, -1).quantity, 0);
}

TEST(ScheduledHit, LaunchTickDefaultsFromClampedValues) {
    struct Case {
        ScheduledHit given;
        std::int64_t resolve, travel, launch;
    };
    // An absent launch tick is resolve minus travel, never below 0: 9 - 3 = 6, while 3 - 5 gives
    // 0. The third row shows that travel is clamped first, since subtracting the raw -2 would give
    // 6 and not 4. A launch tick that is given is kept as it is, even at -8.
    const Case cases[] = {
        {{.resolveTick = 3, .travelTicks = 5}, 3, 5, 0},
        {{.resolveTick = 9, .travelTicks = 3}, 9, 3, 6},
        {{.resolveTick = 4, .travelTicks = -2}, 4, 0, 4},
        {{.resolveTick = -2, .travelTicks = 1, .launchTick = -8}, 0, 1, -8},
    };
    for (const Case& c : cases) {
        const ScheduledHit hit = ScheduledHit::make(c.given);
        EXPECT_EQ(hit.resolveTick, c.resolve);
        EXPECT_EQ(hit.travelTicks, c.travel);
        EXPECT_EQ(hit.launchTick, c.launch);
    }
    EXPECT_EQ(ScheduledHit::make({.maxHit = -3}).maxHit, 0);
}

TEST(DrillActorState, ClampsFootprintAndTiming) {
    const DrillActorState actor = DrillActorState::make(
        {.id = "jad", .kind = "jad", .size = 0, .origin = {4, 1}, .maxHit = -1, .cycleTicks = 1, .meleeRange = -2});
    EXPECT_EQ(actor.size, 1);
    EXPECT_EQ(actor.maxHit, 0);
    EXPECT_EQ(actor.cycleTicks, 2);
    EXPECT_EQ(actor.meleeRange, 0);
    // A hand-built state with a bad size still gives a usable footprint.
    const ArenaActor footprint = DrillActorState{.id = "shield", .kind = "shield", .size = -3}.asArenaActor();
    // The conversion has to raise the size to 1 by itself, because this state never went through
    // make.
    EXPECT_EQ(footprint, ArenaActor::make("shield", "shield", 1, {}));
}

TEST(DrillInput, IdleAndLatencyClamp) {
    const DrillInput idle = DrillInput::idle();
    EXPECT_TRUE(idle.countsTowardReview);
    EXPECT_FALSE(idle.toggleRun);
    // Each optional is tested for presence, so an idle input must leave all four unset.
    EXPECT_FALSE(idle.overhead || idle.moveTo || idle.useSupply || idle.tagActorID);
    EXPECT_EQ(DrillInput::make({.overheadSwitchLatencyMs = -20}).overheadSwitchLatencyMs, 0);
    // An absent latency must not turn into 0, which would read as an instant switch.
    EXPECT_EQ(DrillInput::make({}).overheadSwitchLatencyMs, std::nullopt);
}

TEST(DrillReview, RaisesCountsKeepsTheRest) {
    const DrillReview review = DrillReview::make({.deathTick = -3,
                                                  .bestStreak = -1,
                                                  .currentStreak = -2,
                                                  .damageTaken = -10,
                                                  .suppliesUsed = -1,
                                                  .correctImpacts = -1,
                                                  .totalImpacts = -1});
    // The death tick is passed through unchanged; only the counts and the damage are raised to 0.
    EXPECT_EQ(review.deathTick, -3);
    for (std::int64_t count : {review.bestStreak, review.currentStreak, review.damageTaken, review.suppliesUsed,
                               review.correctImpacts, review.totalImpacts}) {
        EXPECT_EQ(count, 0);
    }
    EXPECT_EQ(DrillReviewHit::make({.damage = -5}).damage, 0);
}

}  // namespace
}  // namespace orvane
