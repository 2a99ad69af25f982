#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "foundation/Instant.h"

namespace orvane {

class HiscoresClientError;

// How rarely the hiscores service is asked: automatically only when the
// newest snapshot is old, by hand only after a pause since the last request
// and never while the service's own rate-limit wait runs.
struct HiscoresRefreshPolicy {
    using Seconds = std::chrono::duration<double>;

    // Minimum age of the newest snapshot before an automatic fetch.
    Seconds automaticRefreshInterval;
    // Minimum pause between the start of one fetch and a manual fetch.
    Seconds manualRefreshDebounce;

    friend bool operator==(const HiscoresRefreshPolicy&, const HiscoresRefreshPolicy&) = default;

    // Six hours and thirty seconds.
    static const HiscoresRefreshPolicy standard;

    bool shouldAutomaticallyRefresh(std::optional<Instant> lastSnapshotAt, Instant now) const;

    // How long a manual fetch must still wait; zero means it may start now.
    // The longer of the debounce and the server's cool-down decides alone.
    Seconds manualRefreshDelay(std::optional<Instant> lastRequestedAt, std::optional<Instant> serverCooldownUntil,
                               Instant now) const;

    // The fetch warning for a refused manual fetch, the delay rounded up to whole seconds.
    static std::string manualRefreshRefusal(Seconds delay);

    // When manual fetches may resume after a failed fetch that started at
    // `requestedAt`: only a rate limit with a wait of at least one second
    // sets a cool-down.
    static std::optional<Instant> serverCooldownUntil(const HiscoresClientError& error, Instant requestedAt);
};

}  // namespace orvane
