/*
 * Checks the combat drill one tick at a time through DrillEngine::advance, which takes a state, an
 * input, rules and a random source and returns the next state. The helpers build a small starting
 * state, and run() carries it and the generator forward, so timings can be written as absolute
 * ticks. The tick counter goes up before the work of the tick, so a test interested in tick 5 sets
 * the state to tick 4 or runs five steps from 0. Comparing generators for equality shows whether a
 * step drew a random number, which replays depend on.
 */
#include "sim/DrillEngine.h"

#include "sim/ArenaPathfinding.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

using Kind = DrillSupply::Kind;

// Maximum hitpoints and prayer are both 99 here; tests that need other current values overwrite
// them on the returned state.
DrillState stateWith(std::vector<DrillSupply> inventory = {}, TilePoint position = {5, 5}) {
    DrillState state;
    state.player = DrillPlayer::starting(99, 99, std::move(inventory), position);
    return state;
}

// nextAttack is the tick on which the hit lands, not the tick of the cue or the launch. The
// default single style keeps the style choice free of random draws.
DrillActorState jad(std::string id, TilePoint origin, std::int64_t nextAttack,
                    std::vector<std::string> styles = {"magic"}, std::int64_t maxHit = 97) {
    return DrillActorState::make({.id = std::move(id),
                                  .kind = "jad",
                                  .size = 3,
                                  .origin = origin,
                                  .maxHit = maxHit,
                                  .nextAttackTick = nextAttack,
                                  .cycleTicks = 8,
                                  .styles = std::move(styles),
                                  .meleeRange = 1});
}

// Runs the step `count` times with the same input and returns the last state.
DrillState run(DrillState state, const DrillRules& rules, SeededTickRandom& rng, std::int64_t count,
               const DrillInput& input = {}) {
    // The generator is taken by reference, so successive calls continue one random sequence. The
    // input is repeated on each tick: a supply request held for three ticks is made three times,
    // and the supply lock decides how many succeed. A count of 0 returns the state unchanged.
    for (std::int64_t i = 0; i < count; ++i) {
        state = DrillEngine::advance(std::move(state), input, rules, rng);
    }
    return state;
}

// The slot is a preference, not a demand: an empty requested slot falls back to another one
// holding the same kind.
DrillInput supply(Kind kind, std::optional<std::int64_t> slot = std::nullopt) {
    DrillInput input;
    input.useSupply = kind;
    input.useSupplySlot = slot;
    return input;
}

TEST(DrillEngine, EndedAttemptNeverChanges) {
    DrillState state = stateWith();
    state.review.ended = true;
    // A due attacker and the overhead request below would both alter a live attempt. Equality of
    // the whole state also means that the tick counter stands still.
    state.actors.push_back(jad("jad", {0, 0}, 1, {"magic", "ranged"}));
    SeededTickRandom rng(7);
    const SeededTickRandom before = rng;
    DrillInput input;
    input.overhead = JadPrayer::magic;
    EXPECT_EQ(DrillEngine::advance(state, input, DrillRules::make({}), rng), state);
    EXPECT_EQ(rng, before);
}

TEST(DrillEngine, SupplyLockAndEffects) {
    const DrillRules rules = DrillRules::make({});
    SeededTickRandom rng(1);
    DrillState state = stateWith({DrillSupply::make(Kind::shark, 2), DrillSupply::make(Kind::brew, 1)});
    state.player.hp = 50;
    state = run(state, rules, rng, 9);
    // Eating on tick 10 gives 50 + 20 = 70 and locks supplies until 10 + 3 = 13.
    state = run(state, rules, rng, 1, supply(Kind::shark));  // tick 10
    EXPECT_EQ(state.player.hp, 70);
    EXPECT_EQ(state.player.supplyReadyTick, 13);

    struct Case {
        std::int64_t tick;
        std::int64_t hp;
    };
    // A brew asked for on ticks 11 and 12 is ignored; on 13 it heals 16.
    for (const Case& c : {Case{11, 70}, Case{12, 70}, Case{13, 86}}) {
        // The lock ends on supplyReadyTick itself, so the request on tick 13 succeeds: 70 + 16 =
        // 86. Refused requests are not counted, which leaves suppliesUsed at 2.
        state = run(state, rules, rng, 1, supply(Kind::brew));
        EXPECT_EQ(state.tick, c.tick);
        EXPECT_EQ(state.player.hp, c.hp) << "tick " << c.tick;
    }
    EXPECT_EQ(state.review.suppliesUsed, 2);
}

TEST(DrillEngine, SupplyEffectsTable) {
    struct Case {
        const char* name;
        Kind kind;
        std::int64_t hp;
        std::int64_t prayer;
        std::int64_t expectedHP;
        std::int64_t expectedPrayer;
        std::int64_t readyTick;
    };
    // Each case is played on tick 1, so a three-tick lock ends on 4 and the karambwan's two-tick
    // lock on 3. The shark stops at 99 although 90 + 20 is 110. A brew may reach 99 + 16 = 115, so
    // 110 + 16 is cut to 115. The restore gives 10 + 32 = 42 prayer.
    const Case cases[] = {
        {"shark caps at max", Kind::shark, 90, 99, 99, 99, 4},
        {"karambwan combo-eats sooner", Kind::karambwan, 50, 99, 68, 99, 3},
        {"brew at full hitpoints overheals", Kind::brew, 99, 99, 115, 99, 4},
        {"brew overheal stops at one heal above max", Kind::brew, 110, 99, 115, 99, 4},
        {"restore", Kind::restore, 99, 10, 99, 42, 4},
    };
    for (const Case& c : cases) {
        DrillState state = stateWith({DrillSupply::make(c.kind, 1)});
        state.tick = 0;
        state.player.hp = c.hp;
        state.player.prayerPoints = c.prayer;
        SeededTickRandom rng(1);
        state = DrillEngine::advance(state, supply(c.kind), DrillRules::make({}), rng);
        EXPECT_EQ(state.player.hp, c.expectedHP) << c.name;
        EXPECT_EQ(state.player.prayerPoints, c.expectedPrayer) << c.name;
        EXPECT_EQ(state.player.supplyReadyTick, c.readyTick) << c.name;
    }
}

TEST(DrillEngine, BrewOverhealSurvivesLaterTicks) {
    SeededTickRandom rng(1);
    DrillState state = stateWith({DrillSupply::make(Kind::brew, 1)});
    state = DrillEngine::advance(state, supply(Kind::brew), DrillRules::make({}), rng);
    // Hitpoints above the maximum must not be clamped back to 99 by ticks that use no supply.
    state = run(state, DrillRules::make({}), rng, 5);
    EXPECT_EQ(state.player.hp, 115);
}

TEST(DrillEngine, RestoreDosesThenSlotEmpties) {
    const DrillRules rules = DrillRules::make({});
    SeededTickRandom rng(1);
    DrillState state = stateWith({DrillSupply::make(Kind::restore, 2)});
    for (const std::int64_t doses : {3, 2, 1}) {
        // Three ticks equal the lock length, so each call uses exactly one dose: the first on tick
        // 1, the next on tick 4, and so on.
        state = run(state, rules, rng, 3, supply(Kind::restore, 0));
        ASSERT_TRUE(state.player.inventorySlots[0]);
        EXPECT_EQ(state.player.inventorySlots[0]->dosesRemaining, doses);
        // Quantity counts items, not doses, so it stays at 2 until the fourth dose empties the
        // first one. suppliesUsed counts the doses.
        EXPECT_EQ(state.player.inventory[0].quantity, 2);
    }
    state = run(state, rules, rng, 3, supply(Kind::restore, 0));
    EXPECT_FALSE(state.player.inventorySlots[0]);
    EXPECT_EQ(state.player.inventory[0].quantity, 1);
    EXPECT_EQ(state.review.suppliesUsed, 4);
    // The next restore comes from the second slot, requested slot 0 being empty.
    state = run(state, rules, rng, 3, supply(Kind::restore, 0));
    EXPECT_EQ(state.player.inventorySlots[1]->dosesRemaining, 3);
}

TEST(DrillEngine, SlotsThatDisagreeWithCountsAreRebuilt) {
    SeededTickRandom rng(1);
    DrillState state = stateWith({DrillSupply::make(Kind::shark, 2), DrillSupply::make(Kind::restore, 1)});
    // The slots start as shark, shark, restore. Clearing slot 0 leaves one shark slot against a
    // count of two, and the counts win: the slots are laid out afresh before the shark is eaten
    // from slot 0. The price is that the restore returns to its full 4 doses.
    state.player.inventorySlots[2]->dosesRemaining = 2;  // a partly used restore
    state.player.inventorySlots[0].reset();              // a shark slot emptied elsewhere
    state.player.hp = 10;
    state = DrillEngine::advance(state, supply(Kind::shark), DrillRules::make({}), rng);
    EXPECT_EQ(state.player.hp, 30);
    EXPECT_FALSE(state.player.inventorySlots[0]);
    EXPECT_EQ(state.player.inventorySlots[1]->kind, Kind::shark);
    EXPECT_EQ(state.player.inventorySlots[2]->dosesRemaining, 4);
}

TEST(DrillEngine, OverheadAppliesBeforeSupply) {
    SeededTickRandom rng(1);
    DrillState state = stateWith({DrillSupply::make(Kind::restore, 1)});
    state.player.prayerPoints = 0;
    // With 0 points the overhead is refused first, and only then does the restore add 32. The
    // refused request is not tried again within the tick; the reverse order would have left magic
    // active.
    DrillInput input = supply(Kind::restore);
    input.overhead = JadPrayer::magic;
    state = DrillEngine::advance(state, input, DrillRules::make({}), rng);
    EXPECT_EQ(state.player.prayerPoints, 32);
    EXPECT_EQ(state.player.activeOverhead, JadPrayer::none);
}

TEST(DrillEngine, PrayerDrainsOnePointEveryFiveTicksAndDropsTheOverhead) {
    const DrillRules rules = DrillRules::make({});
    SeededTickRandom rng(1);
    DrillState state = stateWith();
    state.player.prayerPoints = 5;
    DrillInput raise;
    raise.overhead = JadPrayer::ranged;
    state = DrillEngine::advance(state, raise, rules, rng);
    struct Case {
        std::int64_t tick;
        std::int64_t points;
        JadPrayer overhead;
    };
    // The tick on which the prayer goes up counts towards the drain, so points are lost on ticks
    // 5, 10, 15, 20 and 25. After tick 20 one of the 5 points is left, and the loss on tick 25
    // also drops the overhead.
    const Case cases[] = {
        {4, 5, JadPrayer::ranged}, {5, 4, JadPrayer::ranged}, {24, 1, JadPrayer::ranged}, {25, 0, JadPrayer::none}};
    for (const Case& c : cases) {
        // The cases name absolute ticks and share one state, so they must stay in ascending order.
        state = run(state, rules, rng, c.tick - state.tick);
        EXPECT_EQ(state.player.prayerPoints, c.points) << "tick " << c.tick;
        EXPECT_EQ(state.player.activeOverhead, c.overhead) << "tick " << c.tick;
    }
    // With no points a protection prayer cannot be raised.
    state = DrillEngine::advance(state, raise, rules, rng);
    EXPECT_EQ(state.player.activeOverhead, JadPrayer::none);
}

TEST(DrillEngine, RunningCostsAndRecovery) {
    struct Case {
        const char* name;
        std::int64_t energy;
        bool running;
        bool toggle;
        std::int64_t queued;
        std::int64_t stepsTaken;
        std::int64_t energyAfter;
        bool runningAfter;
    };
    // The cost depends on tiles actually covered: two tiles cost 40, while a runner with one tile
    // left recovers 24 like a walker. Energy is held between 0 and 10000, so 30 - 40 ends at 0 and
    // the last case stays at 10000 instead of 10024. Running out does not shorten the step already
    // being taken, but switches running off afterwards.
    const Case cases[] = {
        {"running two tiles drains 40", 10000, true, false, 3, 2, 9960, true},
        {"running with one tile left recovers 24", 5000, true, false, 1, 1, 5024, true},
        {"walking recovers", 5000, false, false, 3, 1, 5024, false},
        {"toggle at 0 energy stays walking", 0, false, true, 3, 1, 24, false},
        {"energy reaching 0 switches running off", 30, true, false, 2, 2, 0, false},
        {"toggle off while running", 10000, true, true, 3, 1, 10000, false},
    };
    for (const Case& c : cases) {
        DrillState state = stateWith({}, {0, 0});
        state.player.runEnergy = c.energy;
        state.player.isRunning = c.running;
        // The path is a straight line along x from 0, so the final x equals the number of steps
        // taken.
        for (std::int64_t x = 1; x <= c.queued; ++x) {
            state.movePath.push_back({x, 0});
        }
        DrillInput input;
        input.toggleRun = c.toggle;
        SeededTickRandom rng(1);
        state = DrillEngine::advance(state, input, DrillRules::make({}), rng);
        EXPECT_EQ(state.player.position, (TilePoint{c.stepsTaken, 0})) << c.name;
        EXPECT_EQ(state.player.runEnergy, c.energyAfter) << c.name;
        EXPECT_EQ(state.player.isRunning, c.runningAfter) << c.name;
    }
}

TEST(DrillEngine, MoveOrderReplacesPathAndOwnTileCancels) {
    SeededTickRandom rng(1);
    DrillState state = stateWith({}, {0, 0});
    // Walking takes one tile per tick, which leaves the rest of the path visible after the first
    // step.
    state.player.isRunning = false;
    DrillInput input;
    input.moveTo = TilePoint{3, 0};
    state = DrillEngine::advance(state, input, DrillRules::make({}), rng);
    EXPECT_EQ(state.player.position, (TilePoint{1, 0}));
    EXPECT_EQ(state.movePath, (std::vector<TilePoint>{{2, 0}, {3, 0}}));
    // An order to the tile the player already stands on replaces the two remaining steps with an
    // empty path, so the player stays put.
    input.moveTo = TilePoint{1, 0};
    state = DrillEngine::advance(state, input, DrillRules::make({}), rng);
    EXPECT_TRUE(state.movePath.empty());
    EXPECT_EQ(state.player.position, (TilePoint{1, 0}));
}

TEST(DrillEngine, SwitchLatencyCountsOnlyAgainstAnOpenMatchingCue) {
    SeededTickRandom rng(1);
    DrillState state = stateWith();
    // The cue is placed by hand without an actor, so nothing here lands or closes it while the
    // switches are tried.
    state.activeCues["jad"] = JadAttackStyle::magic;
    DrillInput input;
    input.overhead = JadPrayer::ranged;
    input.overheadSwitchLatencyMs = 300;
    state = DrillEngine::advance(state, input, DrillRules::make({}), rng);
    EXPECT_TRUE(state.review.switchLatenciesMs.empty());
    input.overhead = JadPrayer::magic;
    state = DrillEngine::advance(state, input, DrillRules::make({}), rng);
    state = DrillEngine::advance(state, input, DrillRules::make({}), rng);  // already active: nothing
    EXPECT_EQ(state.review.switchLatenciesMs, std::vector<std::int64_t>{300});
    // This switch does match its cue; it goes unrecorded only because the input does not count
    // towards the review.
    input.overhead = JadPrayer::ranged;
    input.countsTowardReview = false;
    state.activeCues["jad"] = JadAttackStyle::ranged;
    state = DrillEngine::advance(state, input, DrillRules::make({}), rng);
    EXPECT_EQ(state.review.switchLatenciesMs.size(), 1U);
}

TEST(DrillEngine, JadCueLaunchAndGrading) {
    // Cycle 8, cue lead 3: the cue and the launch fall on tick 5, the hit lands on 8.
    const DrillRules rules = DrillRules::make({});
    struct Case {
        const char* name;
        JadPrayer overhead;
        bool correct;
    };
    for (const Case& c : {Case{"right prayer", JadPrayer::magic, true}, Case{"wrong prayer", JadPrayer::ranged, false},
                          Case{"no prayer", JadPrayer::none, false}}) {
        DrillState state = stateWith();
        state.actors.push_back(jad("jad", {0, 0}, 8));
        state.player.activeOverhead = c.overhead;
        state.player.prayerDrainAccumulator = 0;
        SeededTickRandom rng(12345);
        state = run(state, rules, rng, 5);
        EXPECT_EQ(state.cuesStartedThisTick, std::vector<std::string>{"jad"}) << c.name;
        EXPECT_EQ(state.activeCues.at("jad"), JadAttackStyle::magic);
        ASSERT_EQ(state.pendingHits.size(), 1U);
        // Launched on tick 5 with 3 ticks of travel, the hit lands on 5 + 3 = 8, the tick given to
        // the actor.
        EXPECT_EQ(state.pendingHits[0].travelTicks, 3);
        state.player.activeOverhead = c.overhead;
        // Overhead and points are set afresh so that the drain during the first five ticks has no
        // bearing on the grade.
        state.player.prayerPoints = 99;
        const SeededTickRandom beforeLanding = rng;
        state = run(state, rules, rng, 3);
        ASSERT_EQ(state.impactsThisTick.size(), 1U) << c.name;
        EXPECT_EQ(state.impactsThisTick[0].correct, c.correct) << c.name;
        EXPECT_EQ(state.review.totalImpacts, 1);
        EXPECT_EQ(state.review.bestStreak, c.correct ? 1 : 0);
        EXPECT_EQ(rng == beforeLanding, c.correct) << c.name;  // only an unanswered hit rolls damage
        // The landing tick closes the cycle: the next attack is due on 8 + 8 = 16, the cycle count
        // goes up and the cue is removed.
        EXPECT_EQ(state.actors[0].nextAttackTick, 16);
        EXPECT_EQ(state.completedAttackCycles, 1);
        EXPECT_TRUE(state.activeCues.empty());
    }
}

TEST(DrillEngine, PlayerNextToJadTakesMelee) {
    DrillState state = stateWith({}, {3, 1});  // touching the 3x3 Jad at the origin
    // The Jad covers x and y from 0 to 2, so the player at x 3 is one tile away, within meleeRange
    // 1. Melee replaces the only listed style, magic, so the magic prayer does not answer it.
    state.actors.push_back(jad("jad", {0, 0}, 8, {"magic"}, 40));
    state.player.activeOverhead = JadPrayer::magic;
    state.player.prayerPoints = 99;
    SeededTickRandom rng(3);
    DrillRules rules = DrillRules::make({.prayerBonus = 1000});  // no drain in the way
    state = run(state, rules, rng, 8);
    ASSERT_EQ(state.impactsThisTick.size(), 1U);
    EXPECT_EQ(state.impactsThisTick[0].style, JadAttackStyle::melee);
    EXPECT_FALSE(state.impactsThisTick[0].correct);
    // The roll depends on the seed, so only the upper limit is fixed.
    EXPECT_LE(state.impactsThisTick[0].damage, 40);
}

TEST(DrillEngine, StyleDrawsAndSkippedFirstAttack) {
    const DrillRules rules = DrillRules::make({});
    {
        // A single prayer style draws nothing.
        DrillState state = stateWith();
        // Melee in the list is not a candidate for the cue, which leaves ranged as the only choice
        // and the generator untouched.
        state.actors.push_back(jad("jad", {0, 0}, 8, {"ranged", "melee"}));
        SeededTickRandom rng(5);
        state = run(state, rules, rng, 5);
        EXPECT_EQ(state.activeCues.at("jad"), JadAttackStyle::ranged);
        EXPECT_EQ(rng, SeededTickRandom(5));
    }
    {
        // First attack not above the cue lead: no cue, no projectile, the cycle still ends.
        DrillState state = stateWith();
        // The cue would belong to tick 3 - 3 = 0, which a run beginning at 0 never steps into. The
        // cycle still ends on 3, and the next attack is due on 3 + 8 = 11.
        state.actors.push_back(jad("jad", {0, 0}, 3));
        SeededTickRandom rng(5);
        state = run(state, rules, rng, 3);
        EXPECT_TRUE(state.impactsThisTick.empty());
        EXPECT_EQ(state.completedAttackCycles, 1);
        EXPECT_EQ(state.actors[0].nextAttackTick, 11);
    }
    {
        // Travel longer than the cue lead: the launch draws its own style and keeps it.
        DrillRules slow = DrillRules::make({.attackCycleTicks = 8, .cueLeadTicks = 2, .travelTicks = 4});
        DrillState state = stateWith();
        state.actors.push_back(jad("jad", {0, 0}, 8, {"magic", "ranged"}));
        SeededTickRandom rng(99);
        state = run(state, slow, rng, 4);
        ASSERT_EQ(state.pendingHits.size(), 1U);
        EXPECT_TRUE(state.activeCues.empty());
        const JadAttackStyle launched = state.pendingHits[0].style;
        state = run(state, slow, rng, 2);
        EXPECT_EQ(state.cuesStartedThisTick, std::vector<std::string>{"jad"});
        // Opening the cue must not rewrite the style of a projectile already in flight.
        EXPECT_EQ(state.pendingHits[0].style, launched);
    }
}

TEST(DrillEngine, ZukWearsDownAndEnragesAfterTheThirdAttack) {
    // Each attack takes 40 from the boss here. The cycle is chosen after that loss, so the attack
    // that crosses enrageAtHP already schedules the shorter one.
    DrillRules rules = DrillRules::make({.enragedCycleTicks = 4, .enrageAtHP = 100, .bossHitpoints = 200});
    rules.normalCycleTicks = 10;
    DrillState state = stateWith();
    state.bossHP = 200;
    state.actors.push_back(DrillActorState::make({.id = "zuk",
                                                  .kind = "zuk",
                                                  .size = 5,
                                                  .origin = {3, 0},
                                                  .maxHit = 0,
                                                  .nextAttackTick = 10,
                                                  .cycleTicks = 10}));
    SeededTickRandom rng(1);
    struct Case {
        std::int64_t tick;
        std::int64_t bossHP;
        std::int64_t next;
    };
    // On tick 20 the boss has 120, above 100, so the next attack is 20 + 10 = 30. On tick 30 it
    // falls to 80 and the next is 30 + 4 = 34.
    const Case cases[] = {{10, 160, 20}, {20, 120, 30}, {30, 80, 34}, {34, 40, 38}};
    for (const Case& c : cases) {
        state = run(state, rules, rng, c.tick - state.tick);
        EXPECT_EQ(state.bossHP, c.bossHP) << "tick " << c.tick;
        EXPECT_EQ(state.actors[0].nextAttackTick, c.next) << "tick " << c.tick;
    }
}

TEST(DrillEngine, ZukShotOnlyTheShieldBlocks) {
    // A cadence of 1000 keeps the shield still for the six ticks played. It covers x 3 to 5, so
    // the player at x 4 is behind it and the one at x 8 is not.
    const DrillRules rules = DrillRules::make({.arenaWidth = 11, .shieldMoveCadenceTicks = 1000});
    for (const bool behindShield : {true, false}) {
        DrillState state = stateWith({}, {behindShield ? 4 : 8, 8});
        state.actors.push_back(DrillActorState::make({.id = "zuk",
                                                      .kind = "zuk",
                                                      .size = 5,
                                                      .origin = {3, 0},
                                                      .maxHit = 50,
                                                      .nextAttackTick = 6,
                                                      .cycleTicks = 10}));
        state.actors.push_back(DrillActorState::make({.id = "shield", .kind = "shield", .size = 3, .origin = {3, 5}}));
        state.player.activeOverhead = JadPrayer::magic;  // no help against Zuk's line
        SeededTickRandom rng(8);
        state = run(state, rules, rng, 6);
        ASSERT_EQ(state.impactsThisTick.size(), 1U);
        EXPECT_EQ(state.impactsThisTick[0].correct, behindShield);
    }
    // Only the column matters to this check. A shield of width 3 starting at x 3 ends at 3 + 3 - 1
    // = 5, so 5 is the last safe column and 6 the first unsafe one.
    EXPECT_TRUE(
        DrillEngine::isInsideZukSafeZone(5, DrillActorState::make({.kind = "shield", .size = 3, .origin = {3, 5}})));
    EXPECT_FALSE(
        DrillEngine::isInsideZukSafeZone(6, DrillActorState::make({.kind = "shield", .size = 3, .origin = {3, 5}})));
}

TEST(DrillEngine, ShieldBouncesAtTheEdgesAndOffBlockedTiles) {
    struct Case {
        const char* name;
        std::int64_t x;
        std::int64_t direction;
        std::unordered_set<TilePoint> blocked;
        std::int64_t expectedX;
        std::int64_t expectedDirection;
    };
    // A turn uses up the shield's move, so the position changes only when the direction does not.
    // In the blocked case, moving from 3 to 4 would cover x 4 to 6 and y 4 to 6, which includes
    // the blocked tile (6, 4).
    const Case cases[] = {
        {"moves right", 3, 1, {}, 4, 1},
        {"at maxX turns left and stays", 8, 1, {}, 8, -1},
        {"at 0 turns right", 0, -1, {}, 0, 1},
        {"blocked tile in the way: turns without moving", 3, 1, {{6, 4}}, 3, -1},
    };
    for (const Case& c : cases) {
        DrillState state = stateWith();
        state.tick = 1;  // the next tick is 2: a shield tick at the default cadence
        state.shieldMoveDir = c.direction;
        state.actors.push_back(DrillActorState::make({.id = "s", .kind = "shield", .size = 3, .origin = {c.x, 4}}));
        SeededTickRandom rng(1);
        state = DrillEngine::advance(state, {}, DrillRules::make({.blocked = c.blocked}), rng);
        EXPECT_EQ(state.actors[0].origin.x, c.expectedX) << c.name;
        EXPECT_EQ(state.shieldMoveDir, c.expectedDirection) << c.name;
    }
}

TEST(DrillEngine, SolDodgeTiles) {
    // Sol covers x 4 to 6 and y 2 to 4, with its centre column at x 5. The tiles below are easiest
    // to read as distances from row 4.
    const DrillActorState sol = DrillActorState::make({.id = "sol", .kind = "sol", .size = 3, .origin = {4, 2}});
    const DrillRules defaults = DrillRules::make({});
    DrillRules otherRule = DrillRules::make({});
    otherRule.solDodge = DrillSolDodgeRules::make("diagonal_or_back", "anywhere_off_line", 1, 2);
    struct Case {
        DrillSolTell tell;
        TilePoint player;
        bool safeDefault;
        bool safeOtherRule;
    };
    // Off the centre column, (6, 5) escapes spear2 while (5, 6) on it does not; (7, 4), beside
    // Sol, is where the two rule sets differ. For spear1, (3, 5) is too close and (3, 6) far
    // enough. The first shield tell needs row 6 and the second row 7, so one extra step back is
    // required.
    const Case cases[] = {
        {DrillSolTell::spear2, {5, 6}, false, false}, {DrillSolTell::spear2, {6, 5}, true, true},
        {DrillSolTell::spear2, {7, 4}, false, true},  {DrillSolTell::spear1, {3, 5}, false, false},
        {DrillSolTell::spear1, {3, 6}, true, true},   {DrillSolTell::shield1, {5, 5}, false, false},
        {DrillSolTell::shield1, {5, 6}, true, true},  {DrillSolTell::shield2, {5, 6}, false, false},
        {DrillSolTell::shield2, {5, 7}, true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DrillEngine::isOnSolDodgeTile(c.player, sol, c.tell, defaults), c.safeDefault)
            << rawValue(c.tell) << " " << c.player.x << "," << c.player.y;
        EXPECT_EQ(DrillEngine::isOnSolDodgeTile(c.player, sol, c.tell, otherRule), c.safeOtherRule)
            << rawValue(c.tell) << " " << c.player.x << "," << c.player.y;
    }
    EXPECT_FALSE(DrillEngine::isOnSolDodgeTile({6, 9}, std::nullopt, DrillSolTell::spear1, defaults));
}

TEST(DrillEngine, SolTellAreaHitAndSpearCycle) {
    // The tell appears aoeResponseTicks before the hit: an attack due on tick 6 is announced on 6
    // - 3 = 3.
    DrillRules rules = DrillRules::make({.spearCycleTicks = 5, .aoeResponseTicks = 3});
    DrillState state = stateWith({}, {7, 9});  // far beyond Sol and off its centre: safe from every tell
    state.actors.push_back(DrillActorState::make({.id = "sol",
                                                  .kind = "sol",
                                                  .size = 3,
                                                  .origin = {4, 2},
                                                  .maxHit = 60,
                                                  .nextAttackTick = 6,
                                                  .cycleTicks = 7,
                                                  .styles = {"spear"}}));
    SeededTickRandom rng(4);
    state = run(state, rules, rng, 3);
    ASSERT_TRUE(state.activeSolTell);
    // The "spear" style leaves two tells open and the draw picks one, so either is accepted; the
    // player's tile is safe from both.
    EXPECT_TRUE(*state.activeSolTell == DrillSolTell::spear1 || *state.activeSolTell == DrillSolTell::spear2);
    EXPECT_EQ(state.cuesStartedThisTick, std::vector<std::string>{"sol"});
    ASSERT_EQ(state.pendingHits.size(), 1U);
    EXPECT_EQ(state.pendingHits[0].kind, DrillHitKind::solDodge);
    state = run(state, rules, rng, 3);
    ASSERT_EQ(state.impactsThisTick.size(), 1U);
    EXPECT_TRUE(state.impactsThisTick[0].correct);
    EXPECT_FALSE(state.activeSolTell);
    EXPECT_EQ(state.actors[0].nextAttackTick, 11);  // the spear cycle, not the actor's own 7
}

TEST(DrillEngine, LethalFirstHitDropsTheRestOfTheTick) {
    DrillState state = stateWith();
    // With one hitpoint and a maximum hit of 1, each queued hit rolls 0 or 1, and a 1 kills. Both
    // hits fall on the tick about to be played.
    state.player.hp = 1;
    state.tick = 4;
    for (const char* id : {"a", "b"}) {
        state.pendingHits.push_back(ScheduledHit::make(
            {.resolveTick = 5, .travelTicks = 3, .attackerID = id, .style = JadAttackStyle::ranged, .maxHit = 1}));
    }
    // Find a seed whose first roll of 0 ... 1 is 1, so the first hit kills.
    std::uint64_t seed = 1;
    while (SeededTickRandom(seed).nextInt(2) != 1) {
        ++seed;
    }
    SeededTickRandom rng(seed);
    // A second generator with exactly one draw is the yardstick: equality at the end proves that
    // the hit after the death rolled nothing.
    SeededTickRandom afterOneDraw(seed);
    afterOneDraw.nextInt(2);
    state = DrillEngine::advance(state, {}, DrillRules::make({}), rng);
    EXPECT_EQ(state.player.hp, 0);
    EXPECT_TRUE(state.pendingHits.empty());
    ASSERT_EQ(state.impactsThisTick.size(), 1U);
    EXPECT_EQ(state.review.hits.size(), 1U);
    EXPECT_EQ(rng, afterOneDraw);
    EXPECT_TRUE(state.review.ended);
    EXPECT_EQ(state.review.deathTick, 5);
}

TEST(DrillEngine, WarmupImpactsHurtAndCountAsDamageButAreNotGraded) {
    DrillState state = stateWith();
    state.tick = 4;
    // A maximum hit of 0 separates grading from damage: the impact is reported for the tick, yet
    // the review stays equal to the earlier one.
    state.pendingHits.push_back(ScheduledHit::make(
        {.resolveTick = 5, .travelTicks = 3, .attackerID = "a", .style = JadAttackStyle::magic, .maxHit = 0}));
    DrillInput warmup;
    warmup.countsTowardReview = false;
    SeededTickRandom rng(1);
    const DrillState after = DrillEngine::advance(state, warmup, DrillRules::make({}), rng);
    EXPECT_EQ(after.impactsThisTick.size(), 1U);
    EXPECT_FALSE(after.impactsThisTick[0].correct);  // 0 damage, still unanswered
    EXPECT_EQ(after.review, state.review);
    EXPECT_EQ(rng, SeededTickRandom(1));  // a max hit of 0 rolls nothing

    // A death during warm-up: the damage figure is what the orb lost.
    DrillState lethal = stateWith();
    lethal.tick = 4;
    const std::int64_t startHP = lethal.player.hp;
    // One hit is queued for each coming tick until the player dies. At no more than 20 a hit, 99
    // hitpoints take at least five; the bound of 40 ends the loop if low rolls keep the player
    // alive, and the assertion below then fails.
    for (int i = 0; i < 40 && lethal.player.hp > 0; ++i) {
        lethal.pendingHits.push_back(ScheduledHit::make({.resolveTick = lethal.tick + 1,
                                                         .travelTicks = 3,
                                                         .attackerID = "a",
                                                         .style = JadAttackStyle::magic,
                                                         .maxHit = 20}));
        lethal = DrillEngine::advance(lethal, warmup, DrillRules::make({}), rng);
    }
    ASSERT_EQ(lethal.player.hp, 0);
    EXPECT_GE(lethal.review.damageTaken, startHP);
    EXPECT_EQ(lethal.review.totalImpacts, 0);
    EXPECT_TRUE(lethal.review.hits.empty());  // nor listed among the graded hits
}

TEST(DrillEngine, HealersSpawnWalkAndAnswerTags) {
    // The Jad's first attack on tick 1000 keeps combat out of the way, so only the healers'
    // spawning and walking change positions.
    DrillRules rules = DrillRules::make({.healerSpawnAtTick = 10, .healerPathToActorID = "jad"});
    rules.pendingHealers = {DrillActorState::make({.id = "h1", .kind = "healer", .origin = {10, 10}}),
                            DrillActorState::make({.id = "h2", .kind = "healer", .origin = {10, 0}})};
    DrillState state = stateWith({}, {0, 10});
    state.actors.push_back(jad("jad", {0, 0}, 1000));
    SeededTickRandom rng(1);
    state = run(state, rules, rng, 9);
    EXPECT_EQ(state.actors.size(), 1U);
    state = run(state, rules, rng, 1);
    ASSERT_EQ(state.actors.size(), 3U);
    EXPECT_EQ(state.actors[1].origin, (TilePoint{10, 10}));  // appears on tick 10, walks from 11
    DrillInput tag;
    tag.tagActorID = "h1";
    // On tick 11 the tagged h1 steps towards the player at (0, 10), while the untagged h2 steps
    // towards the Jad at the origin.
    state = DrillEngine::advance(state, tag, rules, rng);
    EXPECT_EQ(state.actors[1].origin, (TilePoint{9, 10}));  // the tag applies before the healers walk
    EXPECT_EQ(state.actors[2].origin, (TilePoint{9, 0}));
    // No tag is sent on this tick, yet h1 keeps walking to the player, so the tag lives in the
    // state. The count of 3 shows that the healers spawn only once.
    state = run(state, rules, rng, 1);
    EXPECT_EQ(state.actors[1].origin, (TilePoint{8, 10}));
    EXPECT_EQ(state.actors.size(), 3U);

    // From (8, 10), h1 is 10 tiles from the origin. A step towards the Jad brings it to 9, whereas
    // another step towards the player would leave it at 10.
    rules.healerTagRedirects = false;
    state = run(state, rules, rng, 1);
    // Ignores the tag and heads back towards the Jad.
    EXPECT_EQ(ArenaPathfinding::chebyshevDistance(state.actors[1].origin, {0, 0}), 9);

    // A path target that matches no actor leaves the untagged healer standing where it is.
    rules.healerPathToActorID = "nobody";
    const TilePoint h2 = state.actors[2].origin;
    state = run(state, rules, rng, 1);
    EXPECT_EQ(state.actors[2].origin, h2);
}

}  // namespace
}  // namespace orvane
