#pragma once

#include <cstdint>
#include <string>

#include "foundation/Instant.h"

namespace orvane {

// One capture of the items a profile wears, made from one plug-in event.
struct GearSnapshot {
    std::string id;
    std::string profileID;
    std::string eventID;
    Instant capturedAt;
    std::string source;
    std::int64_t itemCount = 0;

    friend bool operator==(const GearSnapshot&, const GearSnapshot&) = default;
};

}  // namespace orvane
