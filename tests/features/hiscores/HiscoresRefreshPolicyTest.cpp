/*
 * Checks when a hiscores refresh is due, how long a manual one must wait and what the refusal
 * says. The policy takes the current time as an argument, so the tests use one fixed instant and
 * express other times as offsets from it. A rate-limit error becomes a cooldown instant, that
 * instant goes into the manual delay, and the delay goes into the refusal text; the last test
 * follows this whole path.
 */
#include "features/hiscores/HiscoresRefreshPolicy.h"

#include <gtest/gtest.h>

#include "features/hiscores/HiscoresClientError.h"

namespace orvane {
namespace {

using namespace std::chrono;
using Seconds = HiscoresRefreshPolicy::Seconds;

const Instant now = Instant(seconds(1'750'000'000));

// Seconds can hold fractions, so the cast is needed to reach the clock's own tick.
Instant ago(double s) { return now - duration_cast<Instant::duration>(Seconds(s)); }
Instant ahead(double s) { return now + duration_cast<Instant::duration>(Seconds(s)); }

// The limit of 21,600 seconds, six hours, is inclusive: a snapshot of exactly that age is due, one
// of 21,599.9 seconds is not. A snapshot dated in the future counts as fresh.
TEST(HiscoresRefreshPolicy, AutomaticFetchIsDueForOldOrMissingSnapshots) {
    const auto& policy = HiscoresRefreshPolicy::standard;
    EXPECT_EQ(policy.automaticRefreshInterval, Seconds(21'600));
    EXPECT_EQ(policy.manualRefreshDebounce, Seconds(30));

    EXPECT_TRUE(policy.shouldAutomaticallyRefresh(std::nullopt, now));
    EXPECT_TRUE(policy.shouldAutomaticallyRefresh(ago(21'600), now));
    EXPECT_TRUE(policy.shouldAutomaticallyRefresh(ago(90'000), now));
    EXPECT_FALSE(policy.shouldAutomaticallyRefresh(ago(21'599.9), now));
    EXPECT_FALSE(policy.shouldAutomaticallyRefresh(ahead(5), now));
}

TEST(HiscoresRefreshPolicy, ManualDelayIsTheLongerOfDebounceAndCooldown) {
    struct Case {
        std::optional<Instant> lastRequestedAt;
        std::optional<Instant> cooldownUntil;
        double delay;
    };
    // The debounce leaves 30 seconds minus the time since the last request, so 10 seconds ago
    // gives 20. The larger of that and the remaining cooldown wins, as 90 does over 20, and a time
    // already past gives 0, not a negative delay.
    const Case cases[] = {
        {std::nullopt, std::nullopt, 0}, {ago(10), std::nullopt, 20}, {ago(30), std::nullopt, 0},
        {ago(400), std::nullopt, 0},     {ago(10), ahead(90), 90},    {ago(40), ahead(95.5), 95.5},
        {ago(10), ago(5), 20},           {std::nullopt, ago(1), 0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(
            HiscoresRefreshPolicy::standard.manualRefreshDelay(c.lastRequestedAt, c.cooldownUntil, now).count(),
            c.delay);
    }
}

// Rounding up keeps the text from promising too early a retry: 17.8 becomes 18, while a whole 20
// stays 20.
TEST(HiscoresRefreshPolicy, RefusalRoundsTheDelayUp) {
    const std::pair<double, const char*> cases[] = {
        {0.2, "Hiscores were just checked. Try again in 1 seconds."},
        {17.8, "Hiscores were just checked. Try again in 18 seconds."},
        {29.5, "Hiscores were just checked. Try again in 30 seconds."},
        {20, "Hiscores were just checked. Try again in 20 seconds."},
        {1'000'000, "Hiscores were just checked. Try again in 1000000 seconds."},
    };
    for (const auto& [delay, text] : cases) {
        EXPECT_EQ(HiscoresRefreshPolicy::manualRefreshRefusal(Seconds(delay)), text);
    }
}

TEST(HiscoresRefreshPolicy, OnlyARateLimitWithAWaitSetsACooldown) {
    using Error = HiscoresClientError;
    EXPECT_EQ(HiscoresRefreshPolicy::serverCooldownUntil(Error::rateLimited(120), now), ahead(120));
    EXPECT_EQ(HiscoresRefreshPolicy::serverCooldownUntil(Error::rateLimited(1), now), ahead(1));
    for (const Error& error : {Error::rateLimited(0), Error::rateLimited(-5), Error::rateLimited(std::nullopt),
                               Error::serverUnavailable(503), Error::playerNotFound()}) {
        EXPECT_EQ(HiscoresRefreshPolicy::serverCooldownUntil(error, now), std::nullopt) << error.what();
    }
    // Adding this wait to the current time would overflow, so the result is held at the latest
    // instant.
    EXPECT_EQ(HiscoresRefreshPolicy::serverCooldownUntil(Error::rateLimited(INT64_MAX), now), Instant::max());

    // A press at +50 s after a 120-second wait is refused for the remaining 70.
    const auto cooldown = HiscoresRefreshPolicy::serverCooldownUntil(Error::rateLimited(120), ago(50));
    const auto delay = HiscoresRefreshPolicy::standard.manualRefreshDelay(ago(50), cooldown, now);
    EXPECT_EQ(HiscoresRefreshPolicy::manualRefreshRefusal(delay),
              "Hiscores were just checked. Try again in 70 seconds.");
}

}  // namespace
}  // namespace orvane
