/*
 * Checks the texts, symbols, colours and small display rules of the Today panels without building
 * any view. Each panel's make function takes a row count, in some cases with a flag, and returns a
 * content value whose optional parts say what to show; the tests read those parts directly. Other
 * functions stand apart from make and cover reset countdowns, ring arcs, row dividers and whether
 * shown signal rows can be reused. Reset times are parsed from fixed UTC texts, so no test reads
 * the real clock.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/today/TodayDuePanelContent.h"
#include "features/today/TodayGoalsPanelContent.h"
#include "features/today/TodayResetsPanelContent.h"
#include "features/today/TodayRowDividers.h"
#include "features/today/TodaySignalsPanelContent.h"
#include "features/today/TodayTimersPanelContent.h"
#include "foundation/DatabaseDateCoding.h"

namespace orvane {
namespace {

// The parsed date is dereferenced unchecked, so a malformed text here would be undefined
// behaviour, not a test failure.
Instant at(const char* text) { return *DatabaseDateCoding::date(text); }

TEST(TodayPanelsTextTest, HeaderDetailsCountRowsOrNameTheEmptyPanel) {
    EXPECT_EQ(TodayDuePanelContent::make(0, false).detail, "None due");
    EXPECT_EQ(TodayDuePanelContent::make(2, true).detail, "2 due");
    EXPECT_EQ(TodayTimersPanelContent::make(0).detail, "None active");
    EXPECT_EQ(TodayTimersPanelContent::make(12).detail, "12 active");
    EXPECT_EQ(TodayGoalsPanelContent::make(0, true).detail, "None yet");
    EXPECT_EQ(TodayGoalsPanelContent::make(3, true).detail, "3 Active");
    EXPECT_EQ(TodaySignalsPanelContent::make(0).detail, "Offline");
    // No grouping and no cap.
    EXPECT_EQ(TodaySignalsPanelContent::make(1025).detail, "1025");
}

// With nothing due, the flag decides between two different empty states: no routine exists yet,
// which leads to adding one, or routines exist and are finished, which leads to editing. One due
// row removes the empty state altogether.
TEST(TodayPanelsTextTest, DueFooterAndEmptyStateFollowWhetherRoutinesAreSaved) {
    const TodayDuePanelContent none = TodayDuePanelContent::make(0, false);
    ASSERT_TRUE(none.empty);
    EXPECT_EQ(none.empty->title, "No routines yet");
    EXPECT_EQ(none.footerLabel, "0 saved");
    EXPECT_EQ(none.footerSymbol, "tray");
    EXPECT_EQ(none.footerActionTitle, "Add Routine");

    const TodayDuePanelContent caughtUp = TodayDuePanelContent::make(0, true);
    ASSERT_TRUE(caughtUp.empty);
    EXPECT_EQ(caughtUp.empty->title, "All caught up");
    EXPECT_EQ(caughtUp.footerLabel, "Saved routines");
    EXPECT_EQ(caughtUp.footerSymbol, "checkmark.circle");
    EXPECT_EQ(caughtUp.footerActionTitle, "Edit");

    EXPECT_FALSE(TodayDuePanelContent::make(1, true).empty);
}

TEST(TodayPanelsTextTest, UnfoldedRoutineShowsThreeStepsAndCountsTheRest) {
    struct Case {
        std::size_t steps;
        std::size_t shown;
        std::optional<std::string> more;
    };
    // Three is the cap and also the last count without a remainder line. Ten steps show three and
    // report 10 - 3 = 7 more.
    for (const Case& c : std::vector<Case>{
             {0, 0, std::nullopt}, {3, 3, std::nullopt}, {4, 3, "1 more steps\u2026"}, {10, 3, "7 more steps\u2026"}}) {
        EXPECT_EQ(TodayDuePanelContent::visibleStepCount(c.steps), c.shown) << c.steps;
        EXPECT_EQ(TodayDuePanelContent::moreStepsText(c.steps), c.more) << c.steps;
    }
}

TEST(TodayPanelsTextTest, ResetCountdownTruncatesClampsAndRunsPastADay) {
    struct Case {
        const char* now;
        const char* target;
        const char* text;
    };
    // Seconds are dropped, so 5:07:59 reads "5h 07m" and the last 59 seconds read "0h 00m". A week
    // stays in hours, 7 * 24 = 168, and a target already past is held at zero.
    for (const Case& c : std::vector<Case>{{"2025-01-08T00:00:00Z", "2025-01-15T00:00:00Z", "168h 00m"},
                                           {"2025-01-08T00:00:00Z", "2025-01-08T05:07:59Z", "5h 07m"},
                                           {"2025-01-08T23:59:01Z", "2025-01-09T00:00:00Z", "0h 00m"},
                                           {"2025-01-09T00:00:00Z", "2025-01-08T00:00:00Z", "0h 00m"}}) {
        EXPECT_EQ(TodayResetsPanelContent::countdown(at(c.now), at(c.target)), c.text) << c.now;
    }
}

TEST(TodayPanelsTextTest, ResetLinesMeasureTheNextDailyAndWednesdayResetsInUtc) {
    using Line = TodayResetsPanelContent::Line;
    // A reset happening right now counts as past, so Wednesday midnight shows a full 24 and 168
    // hours to the next ones. At 23:59:01 that day the daily reset is 59 seconds off, and the
    // weekly one is 6 days and 59 seconds off, which truncates to 144 hours.
    struct Case {
        const char* now;
        const char* daily;
        const char* weekly;
    };
    // 2025-01-08 is a Wednesday.
    for (const Case& c : std::vector<Case>{{"2025-01-08T00:00:00Z", "24h 00m", "168h 00m"},
                                           {"2025-01-08T00:00:01Z", "23h 59m", "167h 59m"},
                                           {"2025-01-08T23:59:01Z", "0h 00m", "144h 00m"},
                                           {"2025-01-07T12:00:00Z", "12h 00m", "12h 00m"}}) {
        // The extra parentheses around the expected vector keep the macro from splitting its
        // braces at the commas.
        EXPECT_EQ(TodayResetsPanelContent::lines(at(c.now), true),
                  (std::vector<Line>{{"Daily reset", c.daily}, {"Wednesday reset", c.weekly}}))
            << c.now;
    }
    // The flag drops the weekly line entirely and leaves the daily one as it was.
    EXPECT_EQ(TodayResetsPanelContent::lines(at("2025-01-07T12:00:00Z"), false),
              (std::vector<Line>{{"Daily reset", "12h 00m"}}));
}

// The flag changes only the message, and the empty state disappears with the first goal whether or
// not there is a snapshot.
TEST(TodayPanelsTextTest, GoalsEmptyMessageClaimsConnectedLevelsOnlyWithASnapshot) {
    const auto connected = TodayGoalsPanelContent::make(0, true);
    ASSERT_TRUE(connected.empty);
    EXPECT_EQ(connected.empty->message, "Your public levels are connected; choose what you want to work toward.");
    const auto unconnected = TodayGoalsPanelContent::make(0, false);
    ASSERT_TRUE(unconnected.empty);
    EXPECT_EQ(unconnected.empty->title, "No active goals");
    EXPECT_EQ(unconnected.empty->message, "Choose what you want to work toward.");
    EXPECT_FALSE(TodayGoalsPanelContent::make(1, false).empty);
}

TEST(TodayPanelsTextTest, GoalRingClampsTheArcAndColoursByTone) {
    // Progress can lie outside 0 to 1, for example 1.3 once a target is passed, but an arc cannot,
    // so it is held to that range at both ends.
    for (const auto& [progress, arc] :
         std::vector<std::pair<double, double>>{{1.3, 1.0}, {-0.2, 0.0}, {0.0, 0.0}, {0.42, 0.42}, {1.0, 1.0}}) {
        EXPECT_DOUBLE_EQ(TodayGoalsPanelContent::arcFraction(progress), arc) << progress;
    }
    EXPECT_EQ(TodayGoalsPanelContent::ringColor(OrvaneProgressTone::warning), ColorToken::accentClay);
    EXPECT_EQ(TodayGoalsPanelContent::ringColor(OrvaneProgressTone::neutral), ColorToken::borderBronze);
    EXPECT_EQ(TodayGoalsPanelContent::make(0, true).footerActionTitle, "Create a Goal");
    EXPECT_EQ(TodayGoalsPanelContent::make(2, true).footerActionTitle, "View all goals");
}

TEST(TodayPanelsTextTest, TimerValueIsAmberWhenReadyAndMossWhileRunning) {
    EXPECT_EQ(TodayTimersPanelContent::valueColor(true), ColorToken::accentAmber);
    EXPECT_EQ(TodayTimersPanelContent::valueColor(false), ColorToken::accentMoss);
    EXPECT_TRUE(TodayTimersPanelContent::make(0).empty);
}

TEST(TodayPanelsTextTest, SignalsWithoutRowsWaitAndOfferNoLink) {
    const TodaySignalsPanelContent empty = TodaySignalsPanelContent::make(0);
    EXPECT_EQ(empty.waitingLabel, "Waiting for RuneLite activity");
    EXPECT_EQ(empty.waitingSymbol, "bolt.slash");
    EXPECT_FALSE(empty.showsViewAll);
    const TodaySignalsPanelContent one = TodaySignalsPanelContent::make(1);
    // The waiting label and the link exclude each other here: no rows give the label, and a single
    // row is enough to swap it for the link.
    EXPECT_FALSE(one.waitingLabel);
    EXPECT_TRUE(one.showsViewAll);
}

TEST(TodayPanelsTextTest, EveryRowButTheLastIdHasADivider) {
    struct Row {
        std::string id;
    };
    const std::vector<Row> rows{{"a"}, {"b"}, {"c"}};
    // The check compares ids with the last row's id, not positions, so ids need to be unique for
    // each earlier row to keep its line. It accepts this local Row type, which has nothing but an
    // id.
    EXPECT_TRUE(todayRowHasDivider(rows, 0));
    EXPECT_TRUE(todayRowHasDivider(rows, 1));
    EXPECT_FALSE(todayRowHasDivider(rows, 2));
    EXPECT_FALSE(todayRowHasDivider(std::vector<Row>{{"only"}}, 0));
    // A row repeating the last id is treated as the last one.
    EXPECT_FALSE(todayRowHasDivider(std::vector<Row>{{"x"}, {"y"}, {"x"}}, 0));
}

TEST(TodayPanelsTextTest, SignalRowsAreRewrittenInPlaceOnlyWhenTheirShapeHolds) {
    // Only the id and icon vary between these rows, since the cases below differ in nothing else
    // but the number of rows.
    const auto row = [](std::string id, TodaySoftIconKind kind = TodaySoftIconKind::navigationActivities) {
        return TodaySignalPreview{.id = std::move(id), .title = "Kill count", .detail = "Dink", .age = "12:00", .iconKind = kind};
    };
    const std::vector<TodaySignalPreview> shown{row("a"), row("b"), row("c")};
    const auto hourglass = TodaySoftIconKind::sessionHourglass;
    struct Case {
        const char* what;
        std::vector<TodaySignalPreview> next;
        bool inPlace;
    };
    // Reuse needs the same number of rows and, at each position, the same icon and the same
    // divider state; ids may change freely. In the last case the first row's id equals the final
    // one, so it loses the divider it had in the shown rows and the shape no longer holds.
    const std::vector<Case> cases{
        {"a new event moves the rows down", {row("d"), row("a"), row("b")}, true},
        {"another row", {row("d"), row("a"), row("b"), row("c")}, false},
        {"one row fewer", {row("a"), row("b")}, false},
        {"a timer's icon where an event's was", {row("t", hourglass), row("a"), row("b")}, false},
        // The last id repeated earlier takes that row's divider away.
        {"a row losing its divider", {row("c"), row("b"), row("c")}, false},
    };
    for (const auto& entry : cases) {
        EXPECT_EQ(TodaySignalsPanelContent::rewritesInPlace(shown, entry.next), entry.inPlace) << entry.what;
    }
    // Two empty lists have the same shape, so going from nothing to nothing needs no rebuild.
    EXPECT_TRUE(TodaySignalsPanelContent::rewritesInPlace({}, {}));
}

}  // namespace
}  // namespace orvane
