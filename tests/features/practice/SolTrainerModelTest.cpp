/*
 * Drives the Sol trainer model against a fake store, clock and timer, so time moves only when a
 * test moves it. A drill goes from waiting to a tell on show, then to a resolve that grades the
 * held answer and clears the tell. The tests either step the model with advance() or set it
 * playing and let the timer fire its ticks. Saving writes the tally and the running time through
 * the store, and the outcome comes back as the model's message.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "features/practice/SolTrainerModel.h"
#include "foundation/EnumText.h"
#include "support/FakeDrillTickTimer.h"
#include "support/FakeTrainerResultStore.h"

namespace orvane {
namespace {

using namespace std::chrono_literals;
using testing::FakeDrillTickTimer;
using testing::FakeMonotonicClock;
using testing::FakeTrainerResultStore;

// GoogleTest builds a new fixture for each test, so no saved result carries over. The clock is
// declared before the timer because members are built in that order and the timer is given the
// clock.
class SolTrainerModelTest : public ::testing::Test {
protected:
    FakeTrainerResultStore store;
    FakeMonotonicClock clock;
    FakeDrillTickTimer timer{clock};
};

// Steps until a tell shows; false when none came within the limit.
bool stepToTell(SolTrainerModel& model, int limit = 200) {
    // The cue is looked at after each tick, so a tell that is already up can count as found.
    // Callers let the earlier tell resolve first.
    for (int tick = 0; tick < limit; ++tick) {
        model.advance();
        if (model.cue()) {
            return true;
        }
    }
    return false;
}

// Steps until the next resolve (a tell then clears).
bool stepToResolve(SolTrainerModel& model, int limit = 200) {
    // A resolve is recognised by the growing total. A missed answer raises it too, so this works
    // whether or not a response was set.
    const auto total = model.session().totalResponses();
    for (int tick = 0; tick < limit; ++tick) {
        model.advance();
        if (model.session().totalResponses() > total) {
            return true;
        }
    }
    return false;
}

TEST_F(SolTrainerModelTest, TwoNewTrainersShowTheSameTellsAtTheSameTicks) {
    std::vector<std::vector<std::string>> runs;
    for (int run = 0; run < 2; ++run) {
        SolTrainerModel model(store, clock, timer);
        EXPECT_EQ(model.session().seed(), 84u);
        model.togglePlaying();
        std::vector<std::string> tells;
        for (int tick = 0; tick < 60; ++tick) {
            // The second trainer starts 60 * 600 ms = 36 s later on the shared clock, so equal
            // runs show that the tells do not depend on the clock's reading.
            timer.advanceTo(clock.now() + 600ms);
            tells.push_back(model.tellText());
        }
        // Two runs that showed nothing but "Waiting" would also be equal, so at least one tell has
        // to appear.
        EXPECT_NE(std::count(tells.begin(), tells.end(), "Waiting"), 60);
        runs.push_back(tells);
    }
    EXPECT_EQ(runs[0], runs[1]);
}

TEST_F(SolTrainerModelTest, ATellClearsAnEarlierAnswerAndNamesTheExpectedResponse) {
    SolTrainerModel model(store, clock, timer);
    EXPECT_EQ(model.message(), "Wait for Sol's first tell.");
    EXPECT_EQ(model.tellText(), "Waiting");
    bool sawGrapple = false;
    // Which styles come up is left to the seed, so the loop goes on until a grapple appears, for
    // at most 40 tells. The check after it fails the test if none came.
    for (int tell = 0; tell < 40 && !sawGrapple; ++tell) {
        // Set while no tell is on show. The next tell has to drop it, or an early press would be
        // graded against a tell the player had not seen yet.
        model.setResponse(SolResponse::retreatTwo);
        ASSERT_TRUE(stepToTell(model));
        EXPECT_EQ(model.session().response, std::nullopt);
        const SolAttackStyle cue = *model.cue();
        EXPECT_EQ(model.tellText(), toString(cue));
        EXPECT_EQ(model.message(), "Choose: " + std::string(toString(SolTrainerSession::expectedResponse(cue))) + ".");
        sawGrapple = cue == SolAttackStyle::grapple;
        // Finishes this tell; otherwise the next stepToTell could stop on the same one.
        ASSERT_TRUE(stepToResolve(model));
    }
    ASSERT_TRUE(sawGrapple);
    EXPECT_EQ(SolTrainerSession::expectedResponse(SolAttackStyle::grapple), SolResponse::parry);
}

TEST_F(SolTrainerModelTest, TheHeldAnswerIsGradedAtTheResolveAndTheTellEmpties) {
    SolTrainerModel model(store, clock, timer);
    EXPECT_EQ(model.accuracyText(), "0%");
    EXPECT_FALSE(model.canSave());

    ASSERT_TRUE(stepToTell(model));
    // A tell on show is not yet a result; saving becomes possible once a response has been graded.
    EXPECT_FALSE(model.canSave());
    model.setResponse(SolTrainerSession::expectedResponse(*model.cue()));
    ASSERT_TRUE(stepToResolve(model));
    EXPECT_EQ(model.message(), "Correct response inside the drill window.");
    EXPECT_EQ(model.session().correctResponses(), 1);
    EXPECT_EQ(model.session().totalResponses(), 1);
    EXPECT_EQ(model.tellText(), "Waiting");
    EXPECT_TRUE(model.canSave());

    // Nothing pressed: only the total grows.
    ASSERT_TRUE(stepToTell(model));
    ASSERT_TRUE(stepToResolve(model));
    EXPECT_EQ(model.message(), "Missed response — classify the next tell first.");
    EXPECT_EQ(model.session().correctResponses(), 1);
    EXPECT_EQ(model.session().totalResponses(), 2);
    EXPECT_EQ(model.accuracyText(), "50%");
    EXPECT_EQ(model.metricsText(), R"({"correct":1,"total":2})");

    // The profile is looked up in the store when canSave() is called, so losing it blocks saving
    // even with two graded responses.
    store.profileID.reset();
    EXPECT_FALSE(model.canSave());
}

TEST_F(SolTrainerModelTest, SavingFilesThePhaseOneResultAndShowsItsOutcome) {
    SolTrainerModel model(store, clock, timer);
    // Gives the model a graded response to save. Stepping by hand leaves the clock where it is, so
    // it adds nothing to the duration checked below.
    ASSERT_TRUE(stepToResolve(model));
    // Only the time it ran counts, not the paused minutes after.
    model.togglePlaying();
    clock.advance(1200ms);
    model.togglePlaying();
    clock.advance(4min);
    model.save();
    EXPECT_EQ(model.message(), "Sol drill saved.");
    ASSERT_EQ(store.saved.size(), 1u);
    EXPECT_EQ(store.saved[0].scenarioSlug(), "legacy-sol");
    EXPECT_EQ(store.saved[0].mode(), "Phase 1 cues");
    EXPECT_EQ(store.saved[0].seed(), 84u);
    EXPECT_EQ(store.saved[0].durationMilliseconds(), 1200);

    // Makes the fake store fail the next write with this text. The model shows it behind its own
    // prefix, and the store holds the bare text as its issue.
    store.failure = "disk full";
    model.save();
    EXPECT_EQ(model.message(), "Session not saved: disk full");
    EXPECT_EQ(store.issue, "disk full");
}

}  // namespace
}  // namespace orvane
