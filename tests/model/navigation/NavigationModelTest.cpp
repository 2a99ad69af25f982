/*
 * Checks that navigation state starts empty and that a stored week-in-review dismissal is taken
 * over only when its key names the given profile and the current week. Each case writes one
 * setting, moves the clock, loads, and compares the resulting week key.
 */
#include "model/navigation/NavigationModel.h"

#include <gtest/gtest.h>

#include "support/SubModelHarness.h"

namespace orvane {
namespace {

using namespace std::chrono_literals;
using testing::SubModelHarness;

TEST(NavigationModelTest, FreshModelPresentsNothing) {
    SubModelHarness harness;
    NavigationModel navigation(harness.context);
    EXPECT_FALSE(navigation.isCommandPalettePresented());
    EXPECT_EQ(navigation.requestedCodexEntity(), std::nullopt);
    EXPECT_EQ(navigation.focusedRoutineID(), std::nullopt);
    EXPECT_EQ(navigation.dismissedDeathID(), std::nullopt);
    EXPECT_EQ(navigation.weekInReviewDismissedWeekKey(), std::nullopt);
}

// The harness starts on Sunday 2026-03-01, in the week that began on Monday 2026-02-23.
TEST(NavigationModelTest, WeekInReviewDismissalCountsOnlyForThisProfileAndWeek) {
    struct Case {
        // Shown in the trace, so a failure names its case.
        const char* name;
        const char* storedKey;
        const char* storedValue;
        std::chrono::hours later;
        std::optional<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"dismissed this week", "week_review_dismissed.p1.2026-02-23", "true", 0h, "2026-02-23"},
        {"stored false", "week_review_dismissed.p1.2026-02-23", "false", 0h, std::nullopt},
        {"another profile", "week_review_dismissed.p2.2026-02-23", "true", 0h, std::nullopt},
        {"last week", "week_review_dismissed.p1.2026-02-16", "true", 0h, std::nullopt},
        {"a new week began", "week_review_dismissed.p1.2026-02-23", "true", 12h, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SubModelHarness harness;
        harness.store->setSettingValue(c.storedValue, c.storedKey);
        // Twelve hours on from the Sunday start it is Monday 2026-03-02, so a dismissal stored
        // under 2026-02-23 belongs to the week before.
        harness.clock->advance(c.later);
        NavigationModel navigation(harness.context);
        // A leftover value shows that loading clears the key when no dismissal applies, and does
        // not merely leave it unset.
        navigation.weekInReviewDismissedWeekKey.set("stale");
        harness.run(navigation.loadWeekInReviewDismissal(harness.store, "p1"));
        EXPECT_EQ(navigation.weekInReviewDismissedWeekKey(), c.expected);
    }
}

TEST(NavigationModelTest, WithoutAStoreTheDismissalStaysAsItWas) {
    SubModelHarness harness;
    NavigationModel navigation(harness.context);
    navigation.weekInReviewDismissedWeekKey.set("2026-02-23");
    // With no store there is nothing to judge by, so the value set above must survive instead of
    // being cleared.
    harness.run(navigation.loadWeekInReviewDismissal(nullptr, "p1"));
    EXPECT_EQ(navigation.weekInReviewDismissedWeekKey(), "2026-02-23");
}

}  // namespace
}  // namespace orvane
