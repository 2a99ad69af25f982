/*
 * Turns a session's length, counts and kind into the short texts of its summary, with no state of
 * its own.
 */
#include "features/sessions/SessionDetailContent.h"

#include <cstdint>

#include <fmt/format.h>

#include "kit/GPFormatter.h"

namespace orvane {

std::string SessionDetailContent::durationLabel(double durationSeconds, bool isOpen) {
    // A negative or NaN length counts as 0, which also keeps the conversion defined for them.
    // Seconds are cut, not rounded: 5430.9 becomes 5430, then 1h and 1830 / 60 = 30m.
    const auto t = static_cast<std::int64_t>(durationSeconds > 0 ? durationSeconds : 0);
    const auto minutes = (t % 3600) / 60;
    const char* suffix = isOpen ? "so far" : "active";
    if (t >= 3600) {
        return fmt::format("{}h {}m {}", t / 3600, minutes, suffix);
    }
    return fmt::format("{}m {}", minutes, suffix);
}

std::array<SessionTotal, 4> SessionDetailContent::totals(const SessionTickerStats& stats) {
    std::string rate = "\u2014";
    // Without a rate the dash set above stays.
    if (const auto perHour = stats.gpPerHour()) {
        rate = GPFormatter::string(static_cast<std::int64_t>(*perHour));
    }
    return {{
        {"Kills", std::to_string(stats.totalKills())},
        {"Loot value", GPFormatter::string(stats.lootValueGP)},
        {"GP/hr", std::move(rate)},
        {"Deaths", std::to_string(stats.deathCount)},
    }};
}

std::string_view SessionDetailContent::kindLabel(SessionKind kind) {
    switch (kind) {
        case SessionKind::normal:
            return "Normal";
        case SessionKind::learning:
            return "Learning";
        case SessionKind::speed:
            return "Speed";
        case SessionKind::slayerTask:
            return "Slayer task";
    }
    // Reached only by a value outside the cases above.
    return "Normal";
}

std::string SessionDetailContent::eventCountText(std::size_t count) { return fmt::format("{} events", count); }

}  // namespace orvane
