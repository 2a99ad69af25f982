#include <gtest/gtest.h>

#include <QTest>

#include <chrono>

#include "app/SidebarPanel.h"
#include "features/sessions/PreviewSessionsPageModel.h"
#include "features/sessions/SessionTestRecords.h"
#include "ui/OrvaneSidebarFooter.h"

namespace orvane {
namespace {

using testing::makeSummary;
using testing::sessionTestInstant;

// The footer's card is no timer of its own: it reads the open session.
TEST(SidebarSessionCard, ShowsTheOpenSessionUntilItEnds) {
    PreviewSessionsPageModel sessions;
    sessions.clockNow = sessionTestInstant(10'000);
    sessions.sessions().set({makeSummary("live", 10'000 - 6 * 60, std::nullopt, 7)});
    SidebarPanel sidebar;
    const OrvaneSidebarFooter& footer = *sidebar.footer();
    EXPECT_EQ(footer.sessionDuration(), QStringLiteral("0h 00m"));

    sidebar.followSessions(sessions);
    EXPECT_EQ(footer.sessionDuration(), QStringLiteral("0h 06m"));
    EXPECT_EQ(footer.sessionDetail(), QStringLiteral("Session in progress"));

    sessions.clockNow += std::chrono::minutes(60);
    sidebar.refreshSessionCard();
    EXPECT_EQ(footer.sessionDuration(), QStringLiteral("1h 06m"));

    // A change of the sessions reaches the card on the next turn of the loop.
    sessions.sessions().set({makeSummary("live", 10'000 - 6 * 60, 10'000, 7)});
    EXPECT_TRUE(QTest::qWaitFor([&] { return footer.sessionDuration() == QStringLiteral("0h 00m"); }, 2'000));
    EXPECT_EQ(footer.sessionDetail(), QStringLiteral("Start when you begin."));
}

// The card turns its minute when the session's length does, as Today's
// ticker does each second, not at a later poll.
TEST(SidebarSessionCard, TurnsItsMinuteWithTheSession) {
    PreviewSessionsPageModel sessions;
    sessions.clockNow = sessionTestInstant(10'000);
    sessions.sessions().set({makeSummary("live", 10'000 - 59.7, std::nullopt, 7)});
    SidebarPanel sidebar;
    sidebar.followSessions(sessions);
    const OrvaneSidebarFooter& footer = *sidebar.footer();
    EXPECT_EQ(footer.sessionDuration(), QStringLiteral("0h 00m"));

    // The clock moves past the minute; the card follows within a blink.
    sessions.clockNow += std::chrono::seconds(1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return footer.sessionDuration() == QStringLiteral("0h 01m"); }, 2'000))
        << footer.sessionDuration().toStdString();
}

}  // namespace
}  // namespace orvane
