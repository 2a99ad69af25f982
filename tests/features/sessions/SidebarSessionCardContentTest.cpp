/*
 * Checks the sidebar card that shows how long the open session has run. The start of the first
 * open session feeds the card's texts and the instant at which they next change, and a wait is
 * then worked out from that instant. Every instant is passed in, so no test depends on the real
 * time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "features/sessions/SessionTestRecords.h"
#include "features/sessions/SidebarSessionCardContent.h"

namespace orvane {
namespace {

using testing::makeSummary;
using testing::sessionTestInstant;

TEST(SidebarSessionCardContent, FollowsTheFirstOpenSession) {
    EXPECT_EQ(SidebarSessionCardContent::openSessionStart({}), std::nullopt);
    EXPECT_EQ(SidebarSessionCardContent::openSessionStart({makeSummary("ended", 100, 200, 3)}), std::nullopt);
    // The order of the list decides, not the start time: the ended session is skipped, then the
    // open one at 500 wins over the open one at 100 that follows it.
    EXPECT_EQ(SidebarSessionCardContent::openSessionStart({makeSummary("ended", 900, 950, 3),
                                                           makeSummary("open", 500, std::nullopt, 2),
                                                           makeSummary("older open", 100, std::nullopt, 2)}),
              std::optional(sessionTestInstant(500)));
}

TEST(SidebarSessionCardContent, ShowsTheOpenSessionsLengthInWholeMinutes) {
    const auto idle = SidebarSessionCardContent::make(std::nullopt, sessionTestInstant(10'000));
    EXPECT_EQ(idle, (SidebarSessionCardContent{"0h 00m", "Start when you begin.",
                                               "Session, zero hours zero minutes. Start your timer when you begin."}));

    struct Case {
        double secondsSinceStart;
        const char* duration;
        const char* spoken;
    };
    // Lengths are cut down to whole minutes and held at zero or above: 6 * 60 + 59 is 419 seconds
    // and reads as 6 minutes. Hours run past 24 without turning into days, and the spoken form
    // uses the singular for exactly one.
    const Case cases[] = {
        {0, "0h 00m", "Session in progress, 0 hours 0 minutes."},
        {-90, "0h 00m", "Session in progress, 0 hours 0 minutes."},  // a start in the future
        {59, "0h 00m", "Session in progress, 0 hours 0 minutes."},
        {6 * 60 + 59, "0h 06m", "Session in progress, 0 hours 6 minutes."},
        {61 * 60, "1h 01m", "Session in progress, 1 hour 1 minute."},
        {26 * 3600 + 45 * 60, "26h 45m", "Session in progress, 26 hours 45 minutes."},
    };
    const Instant start = sessionTestInstant(1'000);
    for (const auto& c : cases) {
        // The offset is held as fractional seconds, so it is cast to the tick of Instant to keep
        // the sum an Instant.
        const auto now =
            start + std::chrono::duration_cast<Instant::duration>(std::chrono::duration<double>(c.secondsSinceStart));
        const auto card = SidebarSessionCardContent::make(start, now);
        EXPECT_EQ(card.duration, c.duration) << c.secondsSinceStart;
        EXPECT_EQ(card.detail, "Session in progress") << c.secondsSinceStart;
        EXPECT_EQ(card.accessibleName, c.spoken) << c.secondsSinceStart;
    }
}

TEST(SidebarSessionCardContent, NextTurnsAtTheSessionsNextWholeMinute) {
    const Instant start = sessionTestInstant(1'000);
    EXPECT_EQ(SidebarSessionCardContent::nextChangeAt(std::nullopt, start), std::nullopt);
    struct Case {
        double secondsSinceStart;
        int nextMinute;  // of the session's length
    };
    // A length exactly on a minute moves on to the next one, so 60 gives 2 while 59.9 still gives
    // 1. At 18 * 60 + 30 seconds the session is in its 19th minute and turns at 19. A start 90
    // seconds ahead still gives minute 1, counted from the start and not from now.
    const Case cases[] = {{0, 1}, {59.9, 1}, {60, 2}, {18 * 60 + 30, 19}, {-90, 1}};
    for (const auto& c : cases) {
        const auto now =
            start + std::chrono::duration_cast<Instant::duration>(std::chrono::duration<double>(c.secondsSinceStart));
        EXPECT_EQ(SidebarSessionCardContent::nextChangeAt(start, now), start + std::chrono::minutes(c.nextMinute))
            << c.secondsSinceStart;
        // Just past it the card reads that minute.
        const auto after = SidebarSessionCardContent::make(start, start + std::chrono::minutes(c.nextMinute));
        EXPECT_EQ(after.duration, fmt::format("0h {:02}m", c.nextMinute)) << c.secondsSinceStart;
    }
}

// A clock waits until just past the turn, and never more than a minute.
TEST(SidebarSessionCardContent, AClockWaitsJustPastTheTurnAndAtMostAMinute) {
    const Instant now = sessionTestInstant(1'000);
    struct Case {
        std::chrono::milliseconds untilChange;
        std::chrono::milliseconds wait;
    };
    // The wait is the time left, held between 0 and 60'000 ms, plus 5 ms. Three hours is therefore
    // cut to 60'000 and gives 60'005, and -2'000 is raised to 0 and gives 5. The extra 5 ms puts
    // the wake-up after the turn, where the card already reads the new minute.
    const Case cases[] = {
        {std::chrono::milliseconds(30'000), std::chrono::milliseconds(30'005)},
        {std::chrono::milliseconds(0), std::chrono::milliseconds(5)},
        {std::chrono::milliseconds(-2'000), std::chrono::milliseconds(5)},  // the turn already passed
        {std::chrono::hours(3), std::chrono::milliseconds(60'005)},         // a clock set back
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SidebarSessionCardContent::waitUntil(now + c.untilChange, now), c.wait) << c.untilChange.count();
    }
}

}  // namespace
}  // namespace orvane
