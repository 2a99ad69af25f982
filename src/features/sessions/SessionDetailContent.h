#pragma once

#include <array>
#include <string>
#include <string_view>

#include "features/sessions/SessionTickerStats.h"
#include "records/sessions/SessionKind.h"

namespace orvane {

// One of the four totals of a session's summary.
struct SessionTotal {
    std::string label;
    std::string value;
    friend bool operator==(const SessionTotal&, const SessionTotal&) = default;
};

// The texts of a session's summary panel.
class SessionDetailContent {
public:
    static constexpr std::array<SessionKind, 4> kinds{SessionKind::normal, SessionKind::learning, SessionKind::speed,
                                                      SessionKind::slayerTask};

    // "45m active", "1h 0m so far".
    static std::string durationLabel(double durationSeconds, bool isOpen);
    // Kills, Loot value, GP/hr (truncated toward zero, "—" before 10 minutes of play), Deaths.
    static std::array<SessionTotal, 4> totals(const SessionTickerStats& stats);
    static std::string_view kindLabel(SessionKind kind);
    // "12 events"; the same word for one and none.
    static std::string eventCountText(std::size_t count);
};

}  // namespace orvane
