/*
 * Compares relativeTimeText with a table of past and future instants around a fixed now, so the
 * result does not depend on the clock.
 */
#include <gtest/gtest.h>

#include "kit/RelativeTime.h"

namespace orvane {
namespace {

using namespace std::chrono_literals;

TEST(RelativeTimeTest, ShortFormsByElapsedTime) {
    const Instant now = Instant{} + 1000h;
    // Partial units are dropped: 3 hours 59 minutes reads as 3 hr. Less than a minute reads "now"
    // for the past but "in under a minute" for the future.
    const std::pair<Instant, const char*> cases[] = {
        {now, "now"},
        {now - 59s, "now"},
        {now - 5min, "5 min ago"},
        {now - 3h - 59min, "3 hr ago"},
        {now - 24h, "1 day ago"},
        {now - 72h, "3 days ago"},
        {now + 10min, "in 10 min"},
        {now + 30s, "in under a minute"},
    };
    for (const auto& [then, text] : cases) {
        EXPECT_EQ(relativeTimeText(then, now), text);
    }
}

}  // namespace
}  // namespace orvane
