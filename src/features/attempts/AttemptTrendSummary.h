#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvane {

// The one-line summary of the attempts in view.
struct AttemptTrendSummary {
    std::int64_t attemptCount = 0;
    std::optional<double> medianWave;
    std::optional<std::int64_t> bestWave;
    std::int64_t completionCount = 0;
    std::string sentence;

    friend bool operator==(const AttemptTrendSummary&, const AttemptTrendSummary&) = default;
};

}  // namespace orvane
