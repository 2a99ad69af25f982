#pragma once

#include <optional>
#include <string>

namespace orvane {

// One attack judged against the protection prayer in use.
struct ParsedPrayerImpact {
    std::string source;
    std::optional<std::string> attackStyle;
    std::optional<std::string> expectedPrayer;
    std::optional<std::string> activePrayer;
    bool correct = false;

    friend bool operator==(const ParsedPrayerImpact&, const ParsedPrayerImpact&) = default;
};

}  // namespace orvane
