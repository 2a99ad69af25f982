#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace orvane {

// One hit reported with a telemetry event.
struct ParsedAttemptHit {
    std::string source;
    std::int64_t amount = 0;  // never negative
    std::optional<std::string> attackStyle;
    std::optional<std::string> expectedPrayer;
    std::optional<std::string> activePrayer;
    std::optional<bool> correctPrayer;

    friend bool operator==(const ParsedAttemptHit&, const ParsedAttemptHit&) = default;
};

}  // namespace orvane
