#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvane {

// Prayer accuracy against one attack style.
struct AttemptPrayerStyleSummary {
    std::string id;     // the lower-case style, or "unknown"
    std::string style;  // the display label
    std::int64_t correct = 0;
    std::int64_t total = 0;

    double accuracy() const { return total < 1 ? 0.0 : static_cast<double>(correct) / static_cast<double>(total); }

    friend bool operator==(const AttemptPrayerStyleSummary&, const AttemptPrayerStyleSummary&) = default;
};

}  // namespace orvane
