/*
 * Drives the Jad trainer's model with a fake clock, timer, result store and audio sink, and checks
 * what it shows, plays and saves. Several tests step a separate JadDrillSession with the same
 * seed, mode and rules beside the model, so expected cues and impacts come from the core session
 * and not from fixed tables. Time moves either through runTicks, which fires the timer, or through
 * advance, which steps the model directly. Changing the mode replaces the session and its seed, so
 * a reference session has to be built after that.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "features/practice/JadTrainerModel.h"
#include "features/practice/TrainerAccuracy.h"
#include "features/practice/TrainerMetricsText.h"
#include "foundation/UserDefaults.h"
#include "support/FakeDrillTickTimer.h"
#include "support/FakeTrainerResultStore.h"
#include "support/RecordingCueAudioSink.h"

namespace orvane {
namespace {

using namespace std::chrono_literals;
using testing::FakeDrillTickTimer;
using testing::FakeMonotonicClock;
using testing::FakeTrainerResultStore;
using testing::RecordingCueAudioSink;

// Holds the collaborators that a model is built on. A model is a local of its test, so it is
// destroyed before these members are. Tests change the store, clock and sink after building the
// model and expect it to notice.
class JadTrainerModelTest : public ::testing::Test {
protected:
    std::unique_ptr<JadTrainerModel> make(JadTrainerModel::RulesSource rules = JadTrainerModel::bundledRules) {
        return std::make_unique<JadTrainerModel>(store, defaults, clock, timer, audio, std::move(rules));
    }
    // Runs the clock over `ticks` firings.
    void runTicks(int ticks) { timer.advanceTo(clock.now() + ticks * 600ms); }

    FakeTrainerResultStore store;
    UserDefaults defaults;
    FakeMonotonicClock clock;
    // Declared after the clock because members are initialised in declaration order and the timer
    // is built from the clock.
    FakeDrillTickTimer timer{clock};
    RecordingCueAudioSink audio;
};

// What a run showed, tick by tick: the tiles' cues and the status line.
struct JadTrainerTrace {
    std::vector<std::map<std::int64_t, JadAttackStyle>> cues;
    std::vector<std::string> status;
    friend bool operator==(const JadTrainerTrace&, const JadTrainerTrace&) = default;
};

TEST_F(JadTrainerModelTest, ANewTrainerPlaysTheSameSixtyTicksAsTheCoreSessionFromSeed42) {
    JadTrainerTrace first;
    // The second run gets a new model while the fixture's clock carries on from the first, 60 ×
    // 600 ms = 36 s later. Equal traces therefore show that play depends on the seed and the
    // ticks, not on the time at which it starts.
    for (int run = 0; run < 2; ++run) {
        auto model = make();
        JadDrillSession reference(42, JadDrillMode::single, JadTrainerModel::bundledRules());
        EXPECT_EQ(model->session(), reference);
        model->togglePlaying();
        JadTrainerTrace trace;
        for (int tick = 1; tick <= 60; ++tick) {
            const JadDrillStep step = reference.step();
            runTicks(1);
            // Both sides have taken one step by now. The assertion stops at the first tick that
            // differs, since the two sessions would stay out of step from there on.
            ASSERT_EQ(model->session(), reference) << "tick " << tick;
            for (const auto& [jad, style] : step.cues) {
                EXPECT_EQ(model->activeCues().at(jad), style) << "tick " << tick;
            }
            trace.cues.push_back(model->activeCues());
            trace.status.push_back(model->resultText());
        }
        EXPECT_EQ(model->tickText(), "Tick 60");
        // Guards against a run in which nothing landed, where the comparisons would say little.
        EXPECT_GT(model->session().totalImpacts(), 0);
        if (run == 0) {
            first = trace;
        } else {
            EXPECT_EQ(trace, first);
        }
    }
}

TEST_F(JadTrainerModelTest, CuesSpeakAndSoundAndImpactsGradeTheHeldPrayer) {
    auto model = make();
    // Has the seed, mode and rules that a new model starts with, so each step foretells what the
    // model's next advance should show.
    JadDrillSession reference(42, JadDrillMode::single, JadTrainerModel::bundledRules());
    std::vector<std::string> expectedSounds;
    for (int tick = 1; tick <= 30; ++tick) {
        const JadDrillStep step = reference.step();
        model->advance();
        for (const auto& [jad, style] : step.cues) {
            // The sound is expected even when an impact falls on the same tick; the check for
            // impacts below concerns just the text and the label.
            expectedSounds.push_back(style == JadAttackStyle::magic ? "Glass" : "Pop");
            // An impact on the same tick takes over the status line and sets the tile back to
            // waiting, so the cue's text can be checked only without one.
            if (step.impacts.empty()) {
                EXPECT_EQ(model->resultText(), style == JadAttackStyle::magic
                                                   ? "Jad 1: switch to Protect from Magic."
                                                   : "Jad 1: switch to Protect from Missiles.");
                EXPECT_EQ(model->tiles().front().label,
                          style == JadAttackStyle::magic ? "Hands up · Magic" : "Stomp · Ranged");
            }
        }
        if (!step.impacts.empty()) {
            EXPECT_EQ(model->resultText(), step.impacts.back().correct
                                               ? "Correct at impact. Keep reading the next Jad."
                                               : "Wrong prayer at impact — reset your eyes and take the next cue.");
            EXPECT_EQ(model->tiles().front().label, "Waiting");
        }
    }
    EXPECT_EQ(audio.played, expectedSounds);

    // With the cues switched off nothing sounds.
    audio.played.clear();
    // The choice is also written to the defaults, and it takes effect on the running session
    // without a reset.
    model->setAudioCues(false);
    EXPECT_EQ(defaults.boolValue("orvane.trainer.audioCues"), false);
    for (int tick = 0; tick < 30; ++tick) {
        model->advance();
    }
    EXPECT_TRUE(audio.played.empty());
}

TEST_F(JadTrainerModelTest, SixJadsShowSixWaitingTilesInThreeColumnsAndStopTheClock) {
    auto model = make();
    model->togglePlaying();
    runTicks(8);
    ASSERT_TRUE(model->isRunning());
    // Changing the mode stops play, clears the status line and puts the tick count back to 0,
    // although eight ticks had been played.
    model->setMode(JadDrillMode::six);
    EXPECT_FALSE(model->isRunning());
    EXPECT_EQ(model->resultText(), "Watch for the first cue.");
    EXPECT_EQ(model->columns(), 3);
    std::vector<std::string> labels;
    for (const JadCueTile& tile : model->tiles()) {
        labels.push_back(tile.label);
        EXPECT_EQ(tile.symbol, "hourglass");
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"Jad 1 · Waiting", "Jad 2 · Waiting", "Jad 3 · Waiting",
                                                "Jad 4 · Waiting", "Jad 5 · Waiting", "Jad 6 · Waiting"}));
    EXPECT_EQ(model->session().engine().currentTick(), 0);
    // The reset seeds from the wall clock in whole milliseconds.
    EXPECT_EQ(model->session().seed(), 1'700'000'000'000u);
    // Stopped: the clock fires on and nothing moves.
    runTicks(3);
    EXPECT_EQ(model->session().engine().currentTick(), 0);
}

TEST_F(JadTrainerModelTest, ChoosingTheSameModeAgainKeepsTheSession) {
    auto model = make();
    model->advance();
    // Tick 1 and seed 42 both survive. A reset would have put the tick back to 0 and taken a new
    // seed from the wall clock.
    model->setMode(JadDrillMode::single);
    EXPECT_EQ(model->session().engine().currentTick(), 1);
    EXPECT_EQ(model->session().seed(), 42u);
}

TEST_F(JadTrainerModelTest, CueTilesLookAsTheirCueAndNameTheJadFromTwoJadsOn) {
    struct Case {
        std::optional<JadAttackStyle> cue;
        JadDrillMode mode;
        std::int64_t index;
        JadCueTile tile;
    };
    // The index counts from 0 and the label from 1, so index 1 reads "Jad 2". The single and
    // healers cases leave the name out.
    const Case cases[] = {
        {std::nullopt, JadDrillMode::single, 0, {"hourglass", ColorToken::textSecondary, "Waiting"}},
        {JadAttackStyle::magic,
         JadDrillMode::healers,
         0,
         {"hands.sparkles.fill", ColorToken::accentWine, "Hands up · Magic"}},
        {JadAttackStyle::ranged,
         JadDrillMode::double_,
         1,
         {"figure.strengthtraining.traditional", ColorToken::accentMoss, "Jad 2 · Stomp · Ranged"}},
        {JadAttackStyle::melee, JadDrillMode::triple, 2, {"figure.boxing", ColorToken::accentAmber, "Jad 3 · Melee"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JadCueTile::make(c.cue, c.index, c.mode), c.tile) << c.tile.label;
    }
    // Waiting comes first, then the styles in the order magic, ranged, melee.
    EXPECT_EQ(JadCueTile::everyLabel(1, JadDrillMode::double_),
              (std::vector<std::string>{"Jad 2 · Waiting", "Jad 2 · Hands up · Magic", "Jad 2 · Stomp · Ranged",
                                        "Jad 2 · Melee"}));
    auto model = make();
    // The column count stops at three, so six Jads fill two rows of three.
    const std::pair<JadDrillMode, int> columns[] = {{JadDrillMode::single, 1},
                                                    {JadDrillMode::healers, 1},
                                                    {JadDrillMode::double_, 2},
                                                    {JadDrillMode::triple, 3},
                                                    {JadDrillMode::six, 3}};
    for (const auto& [mode, count] : columns) {
        model->setMode(mode);
        EXPECT_EQ(model->columns(), count);
    }
}

TEST_F(JadTrainerModelTest, BoundKeysMatchWithoutRegardToCaseAndOthersPassOn) {
    // Set before the model is made, so that it starts with this binding.
    defaults.setValue(JadTrainerKeyBindings::magicDefaultsKey, "q");
    auto model = make();
    EXPECT_EQ(model->prayerButtons().front().label, "q · Protect Magic");
    // The result tells whether the key was used. An upper-case Q matches the stored q.
    EXPECT_TRUE(model->handleKey("Q"));
    EXPECT_EQ(model->session().prayer(), JadPrayer::magic);
    EXPECT_TRUE(model->handleKey("3"));
    EXPECT_TRUE(model->handleKey("q"));
    EXPECT_EQ(model->session().prayer(), JadPrayer::magic);
    // Magic has moved to q, so its usual key 1 is bound to nothing; an unbound key returns false
    // and leaves the prayer as it was.
    EXPECT_FALSE(model->handleKey("1"));
    EXPECT_FALSE(model->handleKey(""));
    EXPECT_EQ(model->session().prayer(), JadPrayer::magic);
    EXPECT_TRUE(model->prayerButtons().front().selected);
}

TEST_F(JadTrainerModelTest, ClashingBindingsResolveMagicOverRangedOverOff) {
    struct Case {
        JadTrainerKeyBindings bindings;
        std::string key;
        std::optional<JadPrayer> prayer;
    };
    // Bindings are listed as magic, ranged, off, and the first match wins. In the second case "x"
    // and "X" are the same key, so ranged beats off. Case is ignored for é as well, and an empty
    // key does not match an empty binding.
    const Case cases[] = {
        {{"x", "x", "x"}, "x", JadPrayer::magic}, {{"1", "x", "X"}, "x", JadPrayer::ranged},
        {{"1", "2", "x"}, "X", JadPrayer::none},  {{"é", "2", "3"}, "É", JadPrayer::magic},
        {{"", "2", "3"}, "", std::nullopt},       {{"1", "2", "3"}, "4", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JadTrainerKeyRule::prayerFor(c.key, c.bindings), c.prayer) << c.key;
    }
}

TEST_F(JadTrainerModelTest, TaggingStopsAtTheModesHealers) {
    auto model = make();
    model->setMode(JadDrillMode::healers);
    ASSERT_TRUE(model->showsHealers());
    // One press more than the four healers of this mode: the fifth must leave the count at 4.
    for (int press = 0; press < 5; ++press) {
        model->tagHealer();
    }
    EXPECT_EQ(model->session().taggedHealers(), 4);
    EXPECT_EQ(model->healerText(), "Healers tagged 4 / 4");
    EXPECT_EQ(model->resultText(), "One action taken. Return your eyes to Jad.");
    model->setMode(JadDrillMode::single);
    EXPECT_FALSE(model->showsHealers());
}

TEST_F(JadTrainerModelTest, TwoImpactsOnOneTickClearOnlyTheLastOnesTile) {
    // A stagger of a whole cycle lands both Jads on the same ticks.
    const auto sameTicks = [] { return JadTrainerRules::make(4, 2, 4, "test"); };
    auto model = make(sameTicks);
    model->setMode(JadDrillMode::double_);
    // The seed is read back from the model because setMode has just replaced the original 42.
    JadDrillSession reference(model->session().seed(), JadDrillMode::double_, sameTicks());
    for (int tick = 1; tick <= 20; ++tick) {
        const JadDrillStep step = reference.step();
        model->advance();
        // The first tick with two impacts decides the test. The last impact in the list clears its
        // tile and sets the status line, while the other Jad's cue stays in the map.
        if (step.impacts.size() == 2) {
            const auto& last = step.impacts.back();
            const auto& first = step.impacts.front();
            EXPECT_FALSE(model->activeCues().contains(last.attacker));
            EXPECT_TRUE(model->activeCues().contains(first.attacker));
            EXPECT_EQ(model->resultText(), last.correct
                                               ? "Correct at impact. Keep reading the next Jad."
                                               : "Wrong prayer at impact — reset your eyes and take the next cue.");
            return;
        }
    }
    // Reached when 20 ticks bring no double impact, so the test can't pass without having checked
    // anything.
    FAIL() << "no tick with two impacts";
}

TEST_F(JadTrainerModelTest, AccuracyRoundsHalvesAwayFromZero) {
    // Each row is correct, total, percent. 1 of 8 is 12.5 and gives 13, 1 of 200 is 0.5 and gives
    // 1, and a total of 0 gives 0 instead of dividing by it.
    const std::tuple<std::int64_t, std::int64_t, std::int64_t> cases[] = {
        {0, 0, 0}, {1, 8, 13}, {2, 3, 67}, {1, 3, 33}, {1, 200, 1}, {8, 8, 100}, {0, 5, 0}};
    for (const auto& [correct, total, percent] : cases) {
        EXPECT_EQ(TrainerAccuracy::percent(correct, total), percent) << correct << " of " << total;
    }
    auto model = make();
    EXPECT_EQ(model->accuracyText(), "Accuracy 0%");
}

TEST_F(JadTrainerModelTest, MetricsTextsKeepTheirKeyOrder) {
    // Compared as text, because a comparison of parsed JSON objects would not notice a change in
    // key order.
    EXPECT_EQ(TrainerMetricsText::jad(5, 7, 3), R"({"correct":5,"total":7,"healersTagged":3})");
    EXPECT_EQ(TrainerMetricsText::sol(3, 4), R"({"correct":3,"total":4})");
    EXPECT_EQ(TrainerMetricsText::flick(TrainerMetricsText::offsetList({12, -40, 7})), R"({"offsetsMs":[12,-40,7]})");
    EXPECT_EQ(TrainerMetricsText::flick(TrainerMetricsText::offsetList({})), R"({"offsetsMs":[]})");
}

TEST_F(JadTrainerModelTest, SavingWaitsForTheFirstImpactAndAProfileAndShowsItsOutcome) {
    auto model = make();
    // The loop steps by hand until something lands. These steps add nothing to the saved duration,
    // which is expected to be exactly 2500 ms further down.
    while (model->session().totalImpacts() == 0) {
        EXPECT_FALSE(model->canSave());
        model->advance();
    }
    EXPECT_TRUE(model->canSave());
    // An impact alone is not enough: without a profile the result can't be saved, and putting the
    // profile back makes it possible again.
    store.profileID.reset();
    EXPECT_FALSE(model->canSave());
    store.profileID = "p1";

    // Played 2.5 s, then paused for minutes: the session lasted 2.5 s.
    model->togglePlaying();
    // The clock is moved directly instead of through runTicks, so the duration has to come from
    // the time between the two toggles and not from a count of ticks.
    clock.advance(2500ms);
    model->togglePlaying();
    clock.advance(4min);
    model->saveResult();
    EXPECT_EQ(model->resultText(), "Session saved to your training history.");
    ASSERT_EQ(store.saved.size(), 1u);
    EXPECT_EQ(store.saved[0].scenarioSlug(), "legacy-jad");
    EXPECT_EQ(store.saved[0].mode(), "Single Jad");
    EXPECT_EQ(store.saved[0].seed(), 42u);
    EXPECT_EQ(store.saved[0].durationMilliseconds(), 2500);
    EXPECT_EQ(store.saved[0].metricsJSON(), model->metricsText());

    store.failure = "disk I/O error";
    model->saveResult();
    EXPECT_EQ(model->resultText(), "Session not saved: disk I/O error");
    EXPECT_EQ(store.issue, "disk I/O error");

    // The earlier failure is removed first, so the message that follows can come only from the
    // closed database.
    store.failure.reset();
    store.database = false;
    model->saveResult();
    EXPECT_EQ(model->resultText(), "Session not saved: No player database is open.");
}

}  // namespace
}  // namespace orvane
