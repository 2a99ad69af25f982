#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvane {

// The time one attempt spent in a section or on one wave.
struct AttemptSplitTrendPoint {
    std::string id;
    std::int64_t attemptNumber = 0;
    std::string section;  // a section label or the split's own label
    double seconds = 0;

    friend bool operator==(const AttemptSplitTrendPoint&, const AttemptSplitTrendPoint&) = default;
};

}  // namespace orvane
