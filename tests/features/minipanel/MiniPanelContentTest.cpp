/*
 * Covers the small decisions behind the mini panel: which routines and timers are listed, how
 * progress and the next step are worded, what title a pinned note gets, and how a countdown reads.
 * The functions are static and work on records passed in, and the countdown gets its current time
 * as an argument, so no clock is involved.
 */
#include "features/minipanel/MiniPanelContent.h"

#include <gtest/gtest.h>

#include <chrono>

#include "support/RecordBuilders.h"

namespace orvane {
namespace {

// Each flag becomes one step, numbered from 1, so the flags true, false give a done "s1" and an
// open "s2". Completion is a separate argument and is not derived from the flags.
PlayerRoutine routine(std::string id, std::vector<bool> done, RoutineCadence cadence = RoutineCadence::daily,
                      bool complete = false, bool archived = false) {
    PlayerRoutine r;
    r.id = std::move(id);
    r.cadence = cadence;
    r.isCompleteForRun = complete;
    r.isArchived = archived;
    for (std::size_t i = 0; i < done.size(); ++i) {
        r.steps.push_back(testing::makeStep(std::string("s").append(std::to_string(i + 1)), "", done[i]));
    }
    return r;
}

// Archived and completed routines are dropped on their own flags; the rest keep their input order.
TEST(MiniPanelContent, DueRoutinesKeepManualOnesAndDropArchivedOrComplete) {
    const auto due = MiniPanelContent::dueRoutines({routine("manual", {false}, RoutineCadence::manual),
                                                    routine("archived", {false}, RoutineCadence::daily, false, true),
                                                    routine("complete", {true}, RoutineCadence::daily, true),
                                                    routine("daily", {false})});
    ASSERT_EQ(due.size(), 2u);
    EXPECT_EQ(due[0].id, "manual");
    EXPECT_EQ(due[1].id, "daily");
}

// The next step is the first open one in list order, not the one after the last done: with steps
// 1, 3 and 5 done it is "s2". Finished and empty routines have none.
TEST(MiniPanelContent, StepCountAndNextStep) {
    struct Case {
        std::vector<bool> done;
        std::string count;
        std::optional<std::string> next;
    };
    const Case cases[] = {
        {{true, true, true, false, false}, "3/5 steps", "s4"},
        {{true, false, true, false, true}, "3/5 steps", "s2"},
        {{true, true}, "2/2 steps", std::nullopt},
        {{}, "0/0 steps", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto r = routine("r", c.done);
        EXPECT_EQ(MiniPanelContent::stepCountText(r), c.count);
        EXPECT_EQ(MiniPanelContent::nextOpenStepID(r), c.next);
    }
}

// An absent title and an empty one both fall back to "Note".
TEST(MiniPanelContent, TimersAndPinnedTitles) {
    GrowTimer kept;
    kept.id = "kept";
    GrowTimer dismissed;
    dismissed.isDismissed = true;
    const auto active = MiniPanelContent::activeTimers({dismissed, kept});
    ASSERT_EQ(active.size(), 1u);
    EXPECT_EQ(active[0].id, "kept");
    EXPECT_EQ(MiniPanelContent::pinnedTitle(testing::makeNote("a", std::nullopt)), "Note");
    EXPECT_EQ(MiniPanelContent::pinnedTitle(testing::makeNote("b", "")), "Note");
    EXPECT_EQ(MiniPanelContent::pinnedTitle(testing::makeNote("c", "Birdhouses")), "Birdhouses");
}

// Part seconds round up, so 0.2 still shows "0:01", and times already past stay at "0:00". Hours
// appear from 3,600 seconds and do not roll over into days: 93,784 seconds is 26 hours, 3 minutes
// and 4 seconds.
TEST(MiniPanelContent, TimerTextCountsDownToZero) {
    const Instant now{};
    struct Case {
        double seconds;
        std::string text;
    };
    const Case cases[] = {{245, "4:05"},       {0.2, "0:01"}, {3600, "1:00:00"},
                          {93784, "26:03:04"}, {0, "0:00"},   {-30, "0:00"}};
    for (const auto& c : cases) {
        // The fractional offset is cast to Instant's own duration so that the sum is an Instant
        // again.
        const auto readyAt =
            now + std::chrono::duration_cast<Instant::duration>(std::chrono::duration<double>(c.seconds));
        EXPECT_EQ(MiniPanelContent::timerText(readyAt, now), c.text) << c.seconds;
    }
}

}  // namespace
}  // namespace orvane
