/*
 * Works out when hiscores may be fetched again, from times the caller passes in. After a failed
 * fetch, `serverCooldownUntil` turns a rate limit into an end time, which the caller keeps and
 * passes to `manualRefreshDelay`. A delay above zero can then be worded by `manualRefreshRefusal`.
 */
#include "features/hiscores/HiscoresRefreshPolicy.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "features/hiscores/HiscoresClientError.h"

namespace orvane {

const HiscoresRefreshPolicy HiscoresRefreshPolicy::standard{Seconds(21'600), Seconds(30)};

// With no snapshot yet the answer is yes; otherwise an age of exactly the interval is already
// enough.
bool HiscoresRefreshPolicy::shouldAutomaticallyRefresh(std::optional<Instant> lastSnapshotAt, Instant now) const {
    return !lastSnapshotAt || Seconds(now - *lastSnapshotAt) >= automaticRefreshInterval;
}

HiscoresRefreshPolicy::Seconds HiscoresRefreshPolicy::manualRefreshDelay(std::optional<Instant> lastRequestedAt,
                                                                         std::optional<Instant> serverCooldownUntil,
                                                                         Instant now) const {
    const Seconds debounce = lastRequestedAt ? manualRefreshDebounce - Seconds(now - *lastRequestedAt) : Seconds(0);
    const Seconds cooldown = serverCooldownUntil ? Seconds(*serverCooldownUntil - now) : Seconds(0);
    // With the standard policy, a request 12 seconds ago leaves 18 of the 30; a cool-down ending
    // in 45 seconds makes the result 45. Pauses that are over come out negative, hence the zero.
    return std::max({debounce, cooldown, Seconds(0)});
}

std::string HiscoresRefreshPolicy::manualRefreshRefusal(Seconds delay) {
    return fmt::format("Hiscores were just checked. Try again in {} seconds.",
                       static_cast<std::int64_t>(std::ceil(delay.count())));
}

std::optional<Instant> HiscoresRefreshPolicy::serverCooldownUntil(const HiscoresClientError& error,
                                                                  Instant requestedAt) {
    const auto wait = error.retryAfterSeconds();
    if (error.kind() != HiscoresClientError::Kind::rateLimited || !wait || *wait < 1) {
        return std::nullopt;
    }
    // A server could name a wait past the clock's range; saturate instead of wrapping.
    const auto room = std::chrono::duration_cast<std::chrono::seconds>(Instant::max() - requestedAt);
    // Compared before adding, because the sum itself could overflow.
    if (*wait >= room.count()) {
        return Instant::max();
    }
    return requestedAt + std::chrono::seconds(*wait);
}

}  // namespace orvane
