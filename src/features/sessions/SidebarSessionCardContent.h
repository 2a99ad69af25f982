#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Instant.h"
#include "records/sessions/PlayerSessionSummary.h"

namespace orvane {

// The texts of the sidebar's session card: the running session's length
// while one is open (the one the Today ticker shows), else an idle card.
struct SidebarSessionCardContent {
    std::string duration;        // "0h 00m", "1h 05m"
    std::string detail;          // "Start when you begin." or "Session in progress"
    std::string accessibleName;  // one sentence for assistive technologies

    // The start of the first open session of the list, none when all ended.
    static std::optional<Instant> openSessionStart(const std::vector<PlayerSessionSummary>& sessions);
    static SidebarSessionCardContent make(std::optional<Instant> openSessionStart, Instant now);
    // When the shown length next turns a minute (the instant Today's ticker
    // turns it too); none while no session is open.
    static std::optional<Instant> nextChangeAt(std::optional<Instant> openSessionStart, Instant now);
    // How long a clock waits for that change: just past it, and never more
    // than a minute, so a changed system clock or a wake from suspend is
    // caught up soon.
    static std::chrono::milliseconds waitUntil(Instant change, Instant now);

    friend bool operator==(const SidebarSessionCardContent&, const SidebarSessionCardContent&) = default;
};

}  // namespace orvane
