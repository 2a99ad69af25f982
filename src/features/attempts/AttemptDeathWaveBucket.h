#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvane {

// Deaths within an inclusive range of waves.
struct AttemptDeathWaveBucket {
    std::string id;
    std::string label;
    std::int64_t lowerBound = 0;
    std::int64_t upperBound = 0;
    std::int64_t count = 0;  // at least 1

    friend bool operator==(const AttemptDeathWaveBucket&, const AttemptDeathWaveBucket&) = default;
};

}  // namespace orvane
