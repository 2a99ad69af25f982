/*
 * Checks when the watchlist refreshes by itself. A wait runs only while the page is shown, the
 * application is active and the feature is switched on; when it ends, the callback runs and a new
 * wait begins. A recording timer replaces the real one, so the tests end a wait by calling elapse,
 * or call timerFired directly to imitate a tick that arrives late.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "features/watchlist/WatchlistAutoRefresh.h"

namespace orvane {
namespace {

// A timer that only records; the test decides when the wait runs out.
class RecordingWatchlistTimer final : public WatchlistRefreshTimer {
public:
    void start(std::chrono::seconds interval) override {
        active = true;
        lastInterval = interval;
        ++starts;
    }
    void stop() override { active = false; }
    bool isActive() const override { return active; }

    bool active = false;
    // Counts starts separately from the active flag, because a restarted wait would look the same
    // as one that never stopped.
    int starts = 0;
    std::optional<std::chrono::seconds> lastInterval;
};

class WatchlistAutoRefreshTest : public ::testing::Test {
protected:
    // Shown, in front, switched on: waiting.
    void startWaiting() {
        // Switching on comes last, so the wait begins at the point where all three conditions
        // hold.
        refresh.setPageShown(true);
        refresh.setApplicationActive(true);
        refresh.setEnabled(true);
    }
    // The timer runs out, as a QTimer would only while active.
    void elapse() {
        if (timer.active) {
            // Cleared before the callback runs, because timerFired may start the timer again.
            // Clearing it afterwards would hide that new wait.
            timer.active = false;
            refresh.timerFired();
        }
    }

    // The timer and the counter are declared before the object that uses them, so they exist first
    // and are destroyed last.
    RecordingWatchlistTimer timer;
    int refreshes = 0;
    WatchlistAutoRefresh refresh{timer, [this] { ++refreshes; }};
};

TEST_F(WatchlistAutoRefreshTest, SwitchingOnWaits900SecondsThenRefreshesAndWaitsAgain) {
    startWaiting();
    EXPECT_EQ(refreshes, 0);
    EXPECT_EQ(timer.lastInterval, std::chrono::seconds(900));
    elapse();
    EXPECT_EQ(refreshes, 1);
    // An active timer after the refresh shows that the wait repeats without another call from
    // outside.
    EXPECT_TRUE(timer.active);
    elapse();
    EXPECT_EQ(refreshes, 2);
}

TEST_F(WatchlistAutoRefreshTest, AnyConditionFailingDuringTheWaitMeansNoRefresh) {
    const std::vector<std::function<void(WatchlistAutoRefresh&)>> breakers{
        [](WatchlistAutoRefresh& r) { r.setEnabled(false); },
        [](WatchlistAutoRefresh& r) { r.setApplicationActive(false); },
        [](WatchlistAutoRefresh& r) { r.setPageShown(false); },
    };
    // Each round builds its own timer, counter and object, so a condition broken in one round
    // cannot affect the next.
    for (std::size_t index = 0; index < breakers.size(); ++index) {
        RecordingWatchlistTimer ownTimer;
        int count = 0;
        WatchlistAutoRefresh own(ownTimer, [&count] { ++count; });
        own.setPageShown(true);
        own.setApplicationActive(true);
        own.setEnabled(true);
        breakers[index](own);
        EXPECT_FALSE(ownTimer.active) << index;
        // A late tick (already queued) still finds a condition failing.
        own.timerFired();
        EXPECT_EQ(count, 0) << index;
    }
}

TEST_F(WatchlistAutoRefreshTest, RegainingFocusStartsANewWaitFromZero) {
    startWaiting();
    refresh.setApplicationActive(false);
    const int startsBefore = timer.starts;
    refresh.setApplicationActive(true);
    // Exactly one new start is expected: losing focus ends the old wait, and its elapsed part is
    // not carried over.
    EXPECT_EQ(timer.starts, startsBefore + 1);
    EXPECT_EQ(refreshes, 0);
    elapse();
    EXPECT_EQ(refreshes, 1);
}

TEST_F(WatchlistAutoRefreshTest, SwitchedOffNothingStartsWhateverElseHappens) {
    refresh.setPageShown(true);
    refresh.setApplicationActive(true);
    refresh.setApplicationActive(false);
    refresh.setApplicationActive(true);
    // setEnabled is never called here, so this also shows that the feature begins switched off.
    EXPECT_EQ(timer.starts, 0);
    refresh.timerFired();
    EXPECT_EQ(refreshes, 0);
}

}  // namespace
}  // namespace orvane
