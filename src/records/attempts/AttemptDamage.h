#pragma once

#include <cstdint>
#include <string>

namespace orvane {

// One hit reported by a telemetry event.
struct AttemptDamage {
    std::string id;
    std::string attemptID;
    std::string eventID;
    std::string source;
    std::int64_t amount = 0;  // hit points, never negative

    friend bool operator==(const AttemptDamage&, const AttemptDamage&) = default;
};

}  // namespace orvane
