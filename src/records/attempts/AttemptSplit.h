#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace orvane {

// The time mark of one wave.
struct AttemptSplit {
    std::string id;
    std::string attemptID;
    std::string eventID;
    std::int64_t ordinal = 0;  // the wave number
    std::string label;         // "Wave " and the number
    std::optional<std::int64_t> elapsedMilliseconds;

    friend bool operator==(const AttemptSplit&, const AttemptSplit&) = default;
};

}  // namespace orvane
