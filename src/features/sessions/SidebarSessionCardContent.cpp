/*
 * Works out what the sidebar card says about a running session and when that text next changes.
 * The caller finds the start with `openSessionStart`, passes it to `make` for the texts and to
 * `nextChangeAt` for the next turn, then turns that instant into a delay with `waitUntil`. Nothing
 * is stored, and the current time is passed in.
 */
#include "features/sessions/SidebarSessionCardContent.h"

#include <algorithm>
#include <chrono>
#include <cstdint>

#include <fmt/format.h>

namespace orvane {

std::optional<Instant> SidebarSessionCardContent::openSessionStart(const std::vector<PlayerSessionSummary>& sessions) {
    // If several sessions are open, the list's order decides.
    const auto open = std::find_if(sessions.begin(), sessions.end(),
                                   [](const PlayerSessionSummary& summary) { return summary.session.isOpen(); });
    return open != sessions.end() ? std::optional(open->session.startedAt) : std::nullopt;
}

SidebarSessionCardContent SidebarSessionCardContent::make(std::optional<Instant> openSessionStart, Instant now) {
    if (!openSessionStart) {
        return {"0h 00m", "Start when you begin.",
                "Session, zero hours zero minutes. Start your timer when you begin."};
    }
    // Whole minutes, truncated; a start in the future reads as none yet.
    const std::int64_t minutes =
        std::max<std::int64_t>(0, std::chrono::duration_cast<std::chrono::minutes>(now - *openSessionStart).count());
    const std::int64_t hours = minutes / 60;
    const std::int64_t rest = minutes % 60;
    return {fmt::format("{}h {:02}m", hours, rest), "Session in progress",
            fmt::format("Session in progress, {} {} {} {}.", hours, hours == 1 ? "hour" : "hours", rest,
                        rest == 1 ? "minute" : "minutes")};
}

std::optional<Instant> SidebarSessionCardContent::nextChangeAt(std::optional<Instant> openSessionStart, Instant now) {
    if (!openSessionStart) {
        return std::nullopt;
    }
    // `make` shows zero until a full minute after a future start, so that is the first change.
    if (now < *openSessionStart) {
        return *openSessionStart + std::chrono::minutes(1);
    }
    // Started at 10:00:00 and now 10:05:20, the next turn is 10:06:00. Exactly on a minute, the
    // result is still the following one, never `now`.
    const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(now - *openSessionStart);
    return *openSessionStart + minutes + std::chrono::minutes(1);
}

std::chrono::milliseconds SidebarSessionCardContent::waitUntil(Instant change, Instant now) {
    // Rounding up and adding 5 ms keeps the clock from waking just before the turn and drawing the
    // old minute.
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(change - now) + std::chrono::milliseconds(5);
    // A change already past still waits 5 ms, so the delay is never zero or negative.
    return std::clamp(wait, std::chrono::milliseconds(5), std::chrono::milliseconds(60'005));
}

}  // namespace orvane
