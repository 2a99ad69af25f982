/*
 * Drives the drill session model the way a screen would: requests are queued between ticks, and a
 * tick, from stepOnce() or from the timer, applies them and updates state, status text and sounds.
 * A fake clock and a fake timer replace real waiting, so tests move time by hand and inspect the
 * deadlines asked for. The scenario with two Jads gives fixed cue and landing ticks that the
 * expectations rely on.
 */
#include "sim/DrillSessionModel.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "features/practice/DrillScenarioCatalog.h"
#include "sim/DrillEngine.h"
#include "support/FakeDrillTickTimer.h"
#include "support/FakeMonotonicClock.h"
#include "support/RecordingCueAudioSink.h"

namespace orvane {
namespace {

using namespace std::chrono_literals;
using testing::FakeDrillTickTimer;
using testing::FakeMonotonicClock;
using testing::RecordingCueAudioSink;
using Field = DrillSessionModel::Field;

// A single style means the cue needs no random choice, so tests can name the cued style in
// advance. firstAttack is the landing tick.
DrillScenarioActor jadActor(std::string id, std::string style, std::int64_t firstAttack, std::int64_t maxHit = 20) {
    return {.id = std::move(id),
            .kind = "jad",
            .label = "Jad",
            .size = 3,
            .spawn = {0, 0},
            .cycleTicks = 8,
            .firstAttackTick = firstAttack,
            .styles = {std::move(style)},
            .maxHit = maxHit,
            .meleeRange = 1};
}

// Two Jads on an 11 x 11 floor: "a" casts magic, "b" fires ranged; both cue
// three ticks before they land.
DrillScenarioDefinition twoJadScenario(std::int64_t warmupCycles = 2) {
    // Fields not set below keep the values of the first catalog scenario. "a" lands on tick 4 and
    // so cues on 1; "b" lands on 6 and cues on 3. Both repeat every 8 ticks.
    DrillScenarioDefinition scenario = DrillScenarioCatalog::legacyScenarios()[0];
    scenario.slug = "two-jads";
    scenario.summary = "Two Jads.";
    scenario.map = ArenaMap::make(11, 11, {{9, 9}});
    scenario.playerSpawn = {5, 8};
    scenario.actors = {jadActor("a", "magic", 4), jadActor("b", "ranged", 6)};
    scenario.warmupCycles = warmupCycles;
    return scenario;
}

class DrillSessionModelTest : public ::testing::Test {
protected:
    std::unique_ptr<DrillSessionModel> open(DrillScenarioDefinition scenario, std::uint64_t seed = 42,
                                            bool audio = true) {
        // The two 99s are hitpoints and prayer, and the 0 after them is the prayer bonus.
        return std::make_unique<DrillSessionModel>(std::move(scenario), seed, 99, 99, 0, audio, clock, timer, sound);
    }

    // The timer is constructed from the clock, so the clock has to be declared before it.
    FakeMonotonicClock clock;
    FakeDrillTickTimer timer{clock};
    RecordingCueAudioSink sound;
};

TEST_F(DrillSessionModelTest, PlayPauseRestart) {
    auto model = open(twoJadScenario());
    const MonotonicInstant start = clock.now();
    EXPECT_FALSE(model->isPlaying());
    EXPECT_EQ(model->statusMessage(), "Two Jads.");

    model->play();
    model->play();  // already playing: still one loop
    EXPECT_TRUE(model->isPlaying());
    EXPECT_EQ(timer.requestedDeadlines, std::vector<MonotonicInstant>{start + 600ms});

    // Deadlines at 600 and 1200 ms have passed, so two ticks have run. Elapsed time keeps the
    // extra 100 ms, and the fractional tick lies between 2 and 3.
    timer.advanceTo(start + 1300ms);
    EXPECT_EQ(model->state().tick, 2);
    EXPECT_EQ(model->elapsedMilliseconds(), 1300);
    const double fractional = model->fractionalTick();
    EXPECT_GE(fractional, 2.0);
    EXPECT_LE(fractional, 3.0);

    model->pause();
    EXPECT_FALSE(model->hasClockLoop());
    EXPECT_FALSE(timer.hasPendingWake());
    // Pausing cancels the pending wake and drops the fraction, so the value falls back to the
    // whole tick. Elapsed time stays frozen while the clock moves on.
    EXPECT_EQ(model->fractionalTick(), 2.0);
    timer.advanceTo(start + 5s);
    EXPECT_EQ(model->elapsedMilliseconds(), 1300);

    // Restarting is tried in the middle of play with a request still queued, since both the loop
    // and the queue have to be cleared.
    model->play();
    model->setOverhead(JadPrayer::magic);
    model->restart();
    EXPECT_FALSE(model->isPlaying());
    EXPECT_EQ(model->state().tick, 0);
    EXPECT_EQ(model->elapsedMilliseconds(), 0);
    EXPECT_EQ(model->statusMessage(), "Two Jads.");
    EXPECT_EQ(model->displayedOverhead(), JadPrayer::none);  // the queued overhead is gone
}

TEST_F(DrillSessionModelTest, RestartReplaysTheSameRandomSequence) {
    DrillScenarioDefinition scenario = twoJadScenario();
    // Two styles make each cue depend on a random draw, so equal states after the restart show
    // that the generator went back to its seed.
    scenario.actors[0].styles = {"magic", "ranged"};
    auto model = open(scenario, 777);
    const auto playTwenty = [&] {
        for (int tick = 1; tick <= 20; ++tick) {
            if (tick == 3) {
                model->setOverhead(JadPrayer::ranged);
            }
            model->stepOnce();
        }
        return model->state();
    };
    const DrillState first = playTwenty();
    model->restart();
    EXPECT_EQ(playTwenty(), first);
}

TEST_F(DrillSessionModelTest, PlayOnAnEndedAttemptDoesNothing) {
    DrillScenarioDefinition scenario = twoJadScenario();
    // The player has one hitpoint and the hit can reach 500, but a roll of 0 is possible, so the
    // loop below allows many ticks and stops at the first death.
    scenario.actors = {jadActor("a", "magic", 4, 500)};
    auto model = std::make_unique<DrillSessionModel>(scenario, 3, 1, 99, 0, true, clock, timer, sound);
    for (int tick = 0; tick < 100 && !model->state().review.ended; ++tick) {
        model->stepOnce();
    }
    ASSERT_TRUE(model->state().review.ended);
    EXPECT_EQ(model->statusMessage(), "That attempt ended — the review is below.");
    model->play();
    EXPECT_FALSE(model->isPlaying());
    // Stepping by hand never asks the timer for a wake, so any deadline here could only come from
    // play().
    EXPECT_TRUE(timer.requestedDeadlines.empty());

    const DrillState ended = model->state();
    model->setStatusMessage("something else");
    // A step on an ended attempt changes nothing in the state but puts the closing message back.
    model->stepOnce();
    EXPECT_EQ(model->state(), ended);
    EXPECT_EQ(model->statusMessage(), "That attempt ended — the review is below.");
}

TEST_F(DrillSessionModelTest, LateTicksRunBackToBackOnTheOriginalDeadlines) {
    auto model = open(twoJadScenario());
    const MonotonicInstant start = clock.now();
    model->play();
    // The main thread is blocked for three tick lengths.
    timer.advanceTo(start + 1850ms);
    EXPECT_EQ(model->state().tick, 3);
    // Each deadline is the previous one plus 600 ms, not the wake time plus 600 ms. Waking at 1850
    // therefore leads to 2400, not 2450, and lateness does not build up.
    EXPECT_EQ(timer.requestedDeadlines,
              (std::vector<MonotonicInstant>{start + 600ms, start + 1200ms, start + 1800ms, start + 2400ms}));
    timer.advanceTo(start + 2400ms);
    EXPECT_EQ(model->state().tick, 4);
}

TEST_F(DrillSessionModelTest, SpeedChanges) {
    auto model = open(twoJadScenario());
    // Choosing a speed while stopped must not start the loop.
    model->setPracticeSpeed(DrillPracticeSpeed::half);
    EXPECT_FALSE(model->hasClockLoop());
    EXPECT_TRUE(timer.requestedDeadlines.empty());

    const MonotonicInstant start = clock.now();
    model->play();
    // At half speed a tick takes 1200 ms, so only one fits into 1500 ms.
    timer.advanceTo(start + 1500ms);
    EXPECT_EQ(model->state().tick, 1);
    model->setPracticeSpeed(DrillPracticeSpeed::normal);
    // Changing speed during play starts a new tick length from the present moment: 1500 + 600 =
    // 2100 ms.
    EXPECT_EQ(timer.pendingDeadline(), start + 1500ms + 600ms);

    // Writing the speed directly leaves the running cadence alone.
    model->setPracticeSpeedValue(DrillPracticeSpeed::threeQuarters);
    timer.advanceTo(start + 2100ms);
    EXPECT_EQ(timer.pendingDeadline(), start + 2700ms);
}

TEST_F(DrillSessionModelTest, KeyMap) {
    DrillScenarioDefinition scenario = twoJadScenario();
    auto model = open(scenario);
    struct Case {
        const char* key;
        bool handled;
        const char* status;
    };
    // The cases share one model, so their order matters: the keys that are not handled are
    // recognised by the status left over from "r".
    const Case cases[] = {
        {"1", true, "Protect from Magic up."}, {"2", true, "Protect from Missiles up."},
        {"3", true, "Overhead off."},          {"Q", true, "Shark queued."},
        {"w", true, "Karambwan queued."},      {"E", true, "Brew queued."},
        {"r", true, "Restore queued."},        {"t", false, "Restore queued."},
        {"4", true, "Restore queued."},  // no healers: handled, nothing else changes
        {"8", false, "Restore queued."},       {"", false, "Restore queued."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(model->handleKey(c.key, "1", "2", "3"), c.handled) << c.key;
        EXPECT_EQ(model->statusMessage(), c.status) << c.key;
    }
    // A bound key wins over the built-in one, in either letter case.
    EXPECT_TRUE(model->handleKey("q", "Q", "2", "3"));
    EXPECT_EQ(model->statusMessage(), "Protect from Magic up.");
    EXPECT_EQ(model->displayedOverhead(), JadPrayer::magic);
}

TEST_F(DrillSessionModelTest, HealerKeysTagInIdOrder) {
    DrillScenarioDefinition scenario = twoJadScenario();
    // The ids are added in the opposite of their sorted order. Compared as text, "h10" comes
    // before "h2" because '1' sorts before '2', so key 4 tags h10.
    for (const char* id : {"h2", "h10"}) {
        scenario.actors.push_back(
            {.id = id, .kind = "healer", .label = "H", .size = 1, .spawn = {10, 10}, .cycleTicks = 4, .styles = {}});
    }
    scenario.contentRules.healers =
        DrillHealerContentRules{.count = {}, .spawnAtHP = {}, .spawnAtPct = {}, .spawnAtTick = 1, .pathTo = "a"};
    auto model = open(scenario);
    model->stepOnce();
    EXPECT_EQ(model->statusMessage(), "Healers are in the arena.");
    ASSERT_EQ(model->healerActors().size(), 2U);
    EXPECT_TRUE(model->handleKey("4", "1", "2", "3"));
    EXPECT_EQ(model->statusMessage(), "Healer tagged — it's coming to you.");
    model->stepOnce();
    EXPECT_EQ(model->state().taggedActorID, "h10");

    model->setStatusMessage("");
    model->tagActor("a");  // attackers cannot be tagged
    // Only two healers exist, so a third position past them is ignored without touching the
    // status.
    model->tagHealer(3);
    EXPECT_EQ(model->statusMessage(), "");
}

TEST_F(DrillSessionModelTest, InputsThatCannotApplyAreIgnored) {
    auto model = open(twoJadScenario());
    model->setStatusMessage("");
    // Slots run from 0 to 27, so -1 and 28 lie just outside at either end.
    model->useSupply(-1);
    model->useSupply(28);
    model->useSupply(20);        // empty slot
    model->toggleQuickPrayer();  // no overhead ever chosen
    EXPECT_EQ(model->statusMessage(), "");
    EXPECT_EQ(model->displayedOverhead(), JadPrayer::none);

    // On a floor 11 tiles wide, x runs from 0 to 10.
    model->moveTo({11, 3});  // x equal to the width
    model->moveTo({9, 9});   // blocked
    model->stepOnce();
    EXPECT_EQ(model->state().player.position, (TilePoint{5, 8}));
    model->moveTo({5, 6});
    // The player runs from (5, 8) through (5, 7) to (5, 6) in one tick, leaving (5, 5) in the
    // path. Had the earlier request won, the path would be empty.
    model->moveTo({5, 5});  // replaces the earlier request
    model->stepOnce();
    EXPECT_EQ(model->state().movePath, (std::vector<TilePoint>{{5, 5}}));

    model->setPrayerBonus(-5);
    EXPECT_EQ(model->rules().prayerBonus, 0);
    model->setPrayerBonus(12);
    model->restart();
    EXPECT_EQ(model->rules().prayerBonus, 12);  // survives a restart
}

TEST_F(DrillSessionModelTest, QuickPrayerAndSupplySlots) {
    auto model = open(twoJadScenario());
    model->setOverhead(JadPrayer::ranged);
    model->setOverhead(JadPrayer::none);
    // Switching off does not overwrite the remembered overhead, which is what lets the quick
    // prayer bring ranged back later.
    EXPECT_EQ(model->lastOverheadUsed(), JadPrayer::ranged);
    model->stepOnce();
    model->toggleQuickPrayer();
    EXPECT_EQ(model->displayedOverhead(), JadPrayer::ranged);
    model->stepOnce();
    EXPECT_EQ(model->state().player.activeOverhead, JadPrayer::ranged);
    model->toggleQuickPrayer();
    model->toggleQuickPrayer();  // reads the active overhead, so both queue "off"
    EXPECT_EQ(model->displayedOverhead(), JadPrayer::none);

    model->useSupply(6);  // slot 6: the first brew of shark 4, karambwan 2, brew 2, restore 2
    EXPECT_EQ(model->statusMessage(), "Brew queued.");
}

TEST_F(DrillSessionModelTest, LatencyIsMeasuredOnlyAgainstAnOpenMatchingCue) {
    // With no warm-up cycles, latencies count towards the review from the first tick.
    auto model = open(twoJadScenario(0));
    model->stepOnce();  // tick 1: "a" cues magic
    ASSERT_EQ(model->state().activeCues.at("a"), JadAttackStyle::magic);
    clock.advance(250ms);
    // Moving only the clock puts 250 ms between the cue and this choice without running a tick.
    model->setOverhead(JadPrayer::ranged);  // only a magic cue is open
    EXPECT_EQ(model->latestLatencyMs(), std::nullopt);
    model->setOverhead(JadPrayer::magic);
    EXPECT_EQ(model->latestLatencyMs(), 250);
    clock.advance(100ms);
    // Choosing again before the tick measures afresh from the same cue: 250 + 100 = 350. The step
    // then records only this last value, not both.
    model->setOverhead(JadPrayer::magic);
    EXPECT_EQ(model->latestLatencyMs(), 350);
    model->stepOnce();
    EXPECT_EQ(model->state().review.switchLatenciesMs, std::vector<std::int64_t>{350});

    // "a" lands on tick 4; after that its cue is closed and measures nothing.
    model->stepOnce();
    model->stepOnce();
    EXPECT_FALSE(model->state().activeCues.contains("a"));
    // The overhead goes off first, so raising magic is a real switch. The ranged cue of "b" is
    // still open on tick 5 but does not match.
    model->setOverhead(JadPrayer::none);
    model->stepOnce();
    clock.advance(40ms);
    model->setOverhead(JadPrayer::magic);
    EXPECT_EQ(model->latestLatencyMs(), 350);  // unchanged
}

TEST_F(DrillSessionModelTest, TickStatusTextsAndCueSounds) {
    auto model = open(twoJadScenario(2));
    model->stepOnce();  // "a" cues magic during the warm-up
    EXPECT_EQ(model->statusMessage(), "It's winding up — watch the attack.");
    EXPECT_EQ(sound.played, std::vector<std::string>{"Glass"});
    // While the arena owns the cues, the model must stay silent, or the cue of "b" would sound
    // twice.
    model->setArenaOwnsAudioCues(true);
    model->stepOnce();
    model->stepOnce();  // "b" cues ranged; the arena plays it
    EXPECT_EQ(sound.played.size(), 1U);
    model->setArenaOwnsAudioCues(false);
    model->useSupply(DrillSupply::Kind::shark);
    EXPECT_EQ(model->statusMessage(), "Shark queued.");
    model->stepOnce();  // tick 4: "a" lands, unanswered
    EXPECT_EQ(model->statusMessage(), "That one landed — keep going.");
    model->stepOnce();
    // Ranged is raised three ticks after "b" launched, yet the hit counts as answered: what
    // matters is the overhead when it lands.
    model->setOverhead(JadPrayer::ranged);
    model->stepOnce();  // tick 6: "b" lands answered and completes the warm-up
    EXPECT_EQ(model->statusMessage(), "Warmup over — impacts count from here.");
    EXPECT_EQ(model->state().review.totalImpacts, 0);  // impacts count from the next tick on
    model->stepOnce();
    model->setStatusMessage("Idle.");
    model->stepOnce();  // tick 8: nothing happens
    EXPECT_EQ(model->statusMessage(), "Idle.");
    model->stepOnce();  // tick 9: "a" cues again, after the warm-up: a sound, no text
    EXPECT_EQ(model->statusMessage(), "Idle.");
    EXPECT_EQ(sound.played, (std::vector<std::string>{"Glass", "Glass"}));
}

TEST_F(DrillSessionModelTest, NoWarmupAndNoSound) {
    auto model = open(twoJadScenario(0), 42, false);
    model->setStatusMessage("");
    model->stepOnce();
    EXPECT_EQ(model->statusMessage(), "");
    EXPECT_TRUE(sound.played.empty());
    // Three more steps reach tick 4, when only "a" has landed, and without a warm-up that impact
    // is counted.
    for (int i = 0; i < 3; ++i) {
        model->stepOnce();
    }
    EXPECT_EQ(model->state().review.totalImpacts, 1);
}

TEST_F(DrillSessionModelTest, ReadOuts) {
    auto model = open(twoJadScenario());
    model->stepOnce();  // "a" launches on tick 1 for tick 4
    ASSERT_EQ(model->pendingProjectiles().size(), 1U);
    DrillScenarioDefinition scenario = twoJadScenario();
    scenario.actors.push_back(
        {.id = "x", .kind = "Healer", .label = "X", .size = 1, .spawn = {1, 1}, .cycleTicks = 4, .styles = {}});
    auto other = open(scenario);
    // An actor whose kind is written "Healer" with a capital is not listed among the healers.
    EXPECT_TRUE(other->healerActors().empty());
}

TEST_F(DrillSessionModelTest, EqualAssignmentsAreSilent) {
    auto model = open(twoJadScenario());
    std::vector<Field> fields;
    auto connection = model->changed.connect([&](Field field) { fields.push_back(field); });
    // These three assignments repeat the values the model was opened with, so no change may be
    // announced. Only the real change afterwards sends its field.
    model->setStatusMessage("Two Jads.");
    model->setAudioCuesEnabled(true);
    model->selectLoadoutPreset("");
    EXPECT_TRUE(fields.empty());
    model->selectLoadoutPreset("preset-1");
    EXPECT_EQ(fields, std::vector<Field>{Field::selectedLoadoutPresetID});
}

TEST_F(DrillSessionModelTest, PracticeResult) {
    auto model = open(twoJadScenario(2), 987654321);
    const SimResult opened = model->makePersistedResult("profile-1");
    EXPECT_EQ(opened.durationMilliseconds(), 0);
    // Before any impact the accuracy is reported as 0, so an empty attempt still gives a usable
    // result.
    EXPECT_EQ(opened.accuracy(), 0.0);
    EXPECT_EQ(opened.mode(), "warmup");
    EXPECT_EQ(opened.metricsJSON(), R"({"best_streak":0,"damage_taken":0,"supplies_used":0,"switch_latencies_ms":[]})");
    EXPECT_EQ(opened.scenarioSlug(), "two-jads");
    EXPECT_EQ(opened.profileID(), "profile-1");

    const MonotonicInstant start = clock.now();
    model->play();
    // Ticks run at 600 to 3600 ms. "a" completes its cycle on tick 4 and "b" on tick 6, which uses
    // up the two warm-up cycles and turns the mode to graded.
    timer.advanceTo(start + 3700ms);  // six ticks: both warm-up cycles complete on tick 6
    model->pause();
    const SimResult first = model->makePersistedResult("profile-1");
    clock.advance(60s);
    // Time after the pause must not lengthen the result, though each call still creates a result
    // with its own id.
    const SimResult second = model->makePersistedResult("profile-1");
    EXPECT_EQ(first.mode(), "graded");
    EXPECT_EQ(first.durationMilliseconds(), 3700);
    EXPECT_EQ(second.durationMilliseconds(), 3700);
    EXPECT_NE(first.id(), second.id());
    model->restart();
    // The seed belongs to the session, not to the attempt, so a restart keeps it.
    EXPECT_EQ(model->makePersistedResult("p").seed(), 987654321U);
}

}  // namespace
}  // namespace orvane
