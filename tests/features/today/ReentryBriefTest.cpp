/*
 * Checks when a returning player counts as away and which first action the brief suggests. Times
 * are fixed offsets from one constant instant, so results do not depend on the clock.
 */
#include "features/today/ReentryBrief.h"

#include <gtest/gtest.h>

#include <chrono>

namespace orvane {
namespace {

using namespace std::chrono_literals;

const Instant kNow = std::chrono::sys_days{std::chrono::year{2026} / 2 / 1};

TEST(ReentryBrief, AwayOnlyStrictlyAfterFourteenDays) {
    struct Case {
        const char* name;
        std::optional<Instant> lastActivity;
        bool away;
    };
    // Fourteen days are 14 × 86,400 = 1,209,600 seconds, and that exact gap is not yet away. The
    // half second beyond it must count, so the gap may not be cut to whole seconds or days before
    // comparing.
    const std::vector<Case> cases = {
        {"exactly fourteen days", kNow - 1'209'600s, false},
        {"half a second more", kNow - 1'209'600'500ms, true},
        {"no activity at all", std::nullopt, false},
        {"activity in the future", kNow + 24h * 30, false},
        {"yesterday", kNow - 24h, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReentryBrief::isAway(c.lastActivity, kNow), c.away);
    }
}

TEST(ReentryBrief, FirstActionPrefersReadyTimersThenGoals) {
    struct Case {
        std::int64_t ready;
        std::int64_t goals;
        const char* text;
    };
    // Ready timers win even when there are goals, and the hiscores text is what remains when both
    // counts are zero. One timer takes the singular noun.
    const Case cases[] = {
        {1, 3, "Collect 1 timer that finished while you were away."},
        {2, 0, "Collect 2 timers that finished while you were away."},
        {0, 1, "Check progress on your active goals \u2014 pace resets after a long break."},
        {0, 0, "Refresh your Hiscores snapshot to see what changed."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReentryBrief::suggestedFirstAction(c.ready, c.goals), c.text);
    }
    // Running timers that are not ready leave the hiscores action.
    const auto brief = ReentryBrief::build(kNow - 20 * 24h, std::nullopt, 0, 4, 0);
    EXPECT_EQ(brief.suggestedFirstAction, "Refresh your Hiscores snapshot to see what changed.");
    EXPECT_EQ(brief.activeTimerCount, 4);
    // The away date is the last activity itself, unrounded.
    EXPECT_EQ(brief.awaySince, kNow - 20 * 24h);
}

}  // namespace
}  // namespace orvane
