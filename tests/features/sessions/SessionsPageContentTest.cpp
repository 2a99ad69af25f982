/*
 * Checks what the sessions page shows: which sessions are visible, how they are grouped under
 * days, which one is selected and how a row reads. The steps build on each other, since the
 * visible list is the input for both grouping and selection. Days are grouped in UTC, whereas row
 * times are written in the formatter's zone.
 */
#include <gtest/gtest.h>

#include "features/sessions/SessionTestRecords.h"
#include "features/sessions/SessionsPageContent.h"

namespace orvane {
namespace {

using testing::makeSession;
using testing::makeSummary;

std::vector<std::string> pageSessionIDs(const std::vector<PlayerSessionSummary>& sessions) {
    std::vector<std::string> ids;
    for (const auto& summary : sessions) {
        ids.push_back(summary.session.id);
    }
    return ids;
}

// The hidden ones, none and one, have zero length and fewer than two events. Sessions late and tie
// start together at 500; late is both first in the input and last to end, and it stays ahead.
TEST(SessionsPageContentTest, ShortSessionsHideUntilAskedForAndTheRestSortLatestFirst) {
    const std::vector<PlayerSessionSummary> sessions{makeSummary("two", 100, 200, 2), makeSummary("none", 900, 900, 0),
                                                     makeSummary("one", 800, 800, 1), makeSummary("late", 500, 600, 5),
                                                     makeSummary("tie", 500, 550, 3)};
    EXPECT_EQ(pageSessionIDs(SessionsPageContent::visibleSessions(sessions, false)),
              (std::vector<std::string>{"late", "tie", "two"}));
    EXPECT_EQ(pageSessionIDs(SessionsPageContent::visibleSessions(sessions, true)),
              (std::vector<std::string>{"none", "one", "late", "tie", "two"}));
}

TEST(SessionsPageContentTest, GroupsByUtcDayLatestDayOnTop) {
    // 23:30 on the 15th and 00:10 on the 16th, UTC.
    const std::vector<PlayerSessionSummary> visible{makeSummary("b", 86'400 + 600, 86'400 + 900, 2),
                                                    makeSummary("a2", 84'600, 85'000, 2),
                                                    makeSummary("a1", 3'600, 4'000, 2)};
    const auto groups = SessionsPageContent::groupedByDay(visible);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].day, "2026-12-16");
    EXPECT_EQ(pageSessionIDs(groups[0].sessions), (std::vector<std::string>{"b"}));
    EXPECT_EQ(groups[1].day, "2026-12-15");
    EXPECT_EQ(pageSessionIDs(groups[1].sessions), (std::vector<std::string>{"a2", "a1"}));
}

// The id is looked up among all sessions and not just the visible ones, which is why short can
// stay selected while hidden. An unknown id or none gives the first visible session, and with no
// sessions there is no selection.
TEST(SessionsPageContentTest, SelectionFallsBackToTheLatestVisibleButKeepsAClickedShortSession) {
    const std::vector<PlayerSessionSummary> sessions{
        makeSummary("short", 900, 900, 1), makeSummary("latest", 500, 600, 4), makeSummary("older", 100, 200, 3)};
    const auto visible = SessionsPageContent::visibleSessions(sessions, false);
    EXPECT_EQ(SessionsPageContent::selectedSession(sessions, visible, std::nullopt)->session.id, "latest");
    EXPECT_EQ(SessionsPageContent::selectedSession(sessions, visible, "gone")->session.id, "latest");
    EXPECT_EQ(SessionsPageContent::selectedSession(sessions, visible, "older")->session.id, "older");
    EXPECT_EQ(SessionsPageContent::selectedSession(sessions, visible, "short")->session.id, "short");
    EXPECT_FALSE(SessionsPageContent::selectedSession({}, {}, "gone"));
}

// Midnight UTC on the 15th is 19:00 on the 14th in New York, so formatting that instant in the
// local zone would name the wrong day. A key that is no date comes back unchanged.
TEST(SessionsPageContentTest, DayHeaderNamesTheKeysOwnDayInEveryZone) {
    const SessionDateFormatters newYork("en_US", "America/New_York");
    EXPECT_EQ(SessionsPageContent::dayHeader("2026-12-15", newYork), "Dec 15, 2026");
    EXPECT_EQ(SessionsPageContent::dayHeader("not a day", newYork), "not a day");
}

TEST(SessionsPageContentTest, RowsShowLiveNowAndADeathChipOnlyWithDeaths) {
    const LocalizedFormatter local("en_US", "America/New_York");
    SessionTickerStats stats;
    stats.killTallies = {{"Zulrah", 1234}};
    stats.lootValueGP = 1'234'567;
    // An offset of 3'600 is 01:00 UTC, which is 8 PM the evening before in New York. The expected
    // text has a narrow no-break space before PM and an en dash between the times, so ordinary
    // characters would not match.
    const auto open = SessionsPageContent::row(makeSession("s", 3'600, std::nullopt), stats, local);
    EXPECT_TRUE(open.isLive);
    EXPECT_EQ(open.timeRange, "8:00\u202fPM \u2013 now");
    EXPECT_EQ(open.kills, "1234");
    EXPECT_EQ(open.lootValue, "1.2M gp");
    EXPECT_FALSE(open.deaths);
    EXPECT_EQ(open.kindLabel, "Normal");

    // The same stats are used again with deaths added, so the chip's appearance comes from the
    // count alone.
    stats.deathCount = 3;
    const auto closed = SessionsPageContent::row(makeSession("s", 3'600, 7'200, SessionKind::slayerTask), stats, local);
    EXPECT_FALSE(closed.isLive);
    EXPECT_EQ(closed.timeRange, "8:00\u202fPM \u2013 9:00\u202fPM");
    EXPECT_EQ(closed.deaths, "3");
    EXPECT_EQ(closed.kindLabel, "Slayer task");
}

}  // namespace
}  // namespace orvane
