/*
 * Checks the flick trainer, a metronome with a beat every 600 ms that measures how far each press
 * lands from the nearest beat. Tests drive a fake clock and timer by hand, so offsets are exact
 * and nothing waits in real time. A press becomes a signed offset in the session, and the accuracy
 * text, the bars and the saved result are all derived from those offsets. Sound and storage go to
 * fakes that record what they receive.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "features/practice/FlickTrainerModel.h"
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

// Each test gets fresh fakes, which the models it creates share.
class FlickTrainerModelTest : public ::testing::Test {
protected:
    // Starts the metronome and runs to its first beat.
    std::unique_ptr<FlickTrainerModel> startedAtABeat() {
        auto model = std::make_unique<FlickTrainerModel>(store, clock, timer, audio);
        model->togglePlaying();
        timer.advanceTo(clock.now() + 600ms);
        return model;
    }
    // Presses `after` past the last beat, then runs to the next beat.
    void pressAfterBeat(FlickTrainerModel& model, std::chrono::milliseconds after) {
        // The beat is noted before the clock moves. Adding 600 ms to the time of the press would
        // overshoot the next beat and shift every later offset. The clock must stand on a beat at
        // the call, and the delay must be under 600 ms.
        const auto beat = clock.now();
        clock.advance(after);
        model.recordTap();
        timer.advanceTo(beat + 600ms);
    }

    FakeTrainerResultStore store;
    FakeMonotonicClock clock;
    // Built from the clock, so it must be declared after it: members are constructed in the order
    // of declaration.
    FakeDrillTickTimer timer{clock};
    RecordingCueAudioSink audio;
};

TEST_F(FlickTrainerModelTest, PressesPastHalfATickCountAsEarlyForTheNextBeat) {
    // Up to and including 300 ms a press is late for the last beat; beyond that, 600 is
    // subtracted, so 301 becomes -299 and 599 becomes -1.
    const std::pair<int, std::int64_t> cases[] = {{0, 0}, {120, 120}, {300, 300}, {301, -299}, {450, -150}, {599, -1}};
    for (const auto& [after, offset] : cases) {
        auto model = startedAtABeat();
        clock.advance(std::chrono::milliseconds(after));
        model->recordTap();
        EXPECT_EQ(model->latestOffset(), offset) << after;
        EXPECT_EQ(model->latestText(), std::to_string(offset) + " ms");
    }
}

TEST_F(FlickTrainerModelTest, StartingCountsFromTheStartAndTapsWhileStoppedDoNothing) {
    FlickTrainerModel model(store, clock, timer, audio);
    // These five seconds pass before the start and must not count. Measured from the model's
    // creation, the later press would be at 5120 ms, which is 320 past a beat and would read -280
    // instead of 120.
    clock.advance(5s);
    model.recordTap();
    EXPECT_TRUE(model.session().samples().empty());
    EXPECT_FALSE(model.canTap());
    EXPECT_EQ(model.playLabel(), "Start");

    model.togglePlaying();
    EXPECT_EQ(model.playLabel(), "Pause");
    clock.advance(120ms);
    model.recordTap();
    EXPECT_EQ(model.session().samples(), std::vector<std::int64_t>{120});
}

TEST_F(FlickTrainerModelTest, EveryBeatClicksWhileRunningAndNoneWhileStopped) {
    FlickTrainerModel model(store, clock, timer, audio);
    timer.advanceTo(clock.now() + 1800ms);
    EXPECT_TRUE(audio.played.empty());
    model.togglePlaying();
    timer.advanceTo(clock.now() + 1800ms);
    // The beats fall at 600, 1200 and 1800 ms, with the last one included. Starting makes no click
    // of its own.
    EXPECT_EQ(audio.played, (std::vector<std::string>{"Tink", "Tink", "Tink"}));
    EXPECT_EQ(model.session().engine().currentTick(), 3);
}

TEST_F(FlickTrainerModelTest, AccuracyAndBarsFollowTheHundredMillisecondWindow) {
    auto model = startedAtABeat();
    EXPECT_EQ(model->latestText(), "No sample");
    EXPECT_TRUE(model->bars().empty());
    EXPECT_FALSE(model->canSave());
    EXPECT_EQ(model->accuracyText(), "Within ±100 ms: 0%");

    pressAfterBeat(*model, 50ms);
    // 450 ms is nearer the next beat and is stored as -150, outside the window. That leaves 2 of 3
    // presses inside, which rounds to 67%.
    pressAfterBeat(*model, 450ms);
    pressAfterBeat(*model, 90ms);
    EXPECT_EQ(model->session().samples(), (std::vector<std::int64_t>{50, -150, 90}));
    EXPECT_EQ(model->accuracyText(), "Within ±100 ms: 67%");
    std::vector<ColorToken> colors;
    std::vector<std::int64_t> positions;
    for (const auto& bar : model->bars()) {
        colors.push_back(bar.color);
        positions.push_back(bar.sample);
    }
    EXPECT_EQ(colors,
              (std::vector<ColorToken>{ColorToken::accentMoss, ColorToken::accentClay, ColorToken::accentMoss}));
    // Bars are numbered from 1 in the order of the presses, not by offset.
    EXPECT_EQ(positions, (std::vector<std::int64_t>{1, 2, 3}));
    EXPECT_TRUE(model->canSave());
    // Saving needs a profile as well as a sample, so removing the profile blocks it although the
    // samples are still there.
    store.profileID.reset();
    EXPECT_FALSE(model->canSave());
}

TEST_F(FlickTrainerModelTest, SavingStoresEveryOffsetSinceTheStart) {
    auto model = startedAtABeat();
    pressAfterBeat(*model, 12ms);
    pressAfterBeat(*model, 560ms);
    pressAfterBeat(*model, 7ms);
    EXPECT_EQ(model->metricsText(), R"({"offsetsMs":[12,-40,7]})");
    model->save();
    // Saving does not clear the samples, so a second save stores another result with the same
    // offsets.
    model->save();
    ASSERT_EQ(store.saved.size(), 2u);
    EXPECT_EQ(store.saved[0].scenarioSlug(), "legacy-flick");
    EXPECT_EQ(store.saved[0].mode(), "1-tick");
    EXPECT_EQ(store.saved[0].seed(), 0u);
    EXPECT_EQ(store.saved[1].metricsJSON(), R"({"offsetsMs":[12,-40,7]})");
    // All three offsets lie within 100 ms, and the stored accuracy is a fraction, 1.0, where the
    // screen shows a percentage.
    EXPECT_NEAR(store.saved[0].accuracy(), 1.0, 1e-9);
}

}  // namespace
}  // namespace orvane
