#pragma once

#include <cstdint>
#include <string>

#include "foundation/Instant.h"

namespace orvane {

// One capture of the items a profile carries, made from one plug-in event.
struct InventorySnapshot {
    std::string id;
    std::string profileID;
    std::string eventID;
    Instant capturedAt;
    std::string source;
    std::int64_t itemCount = 0;

    friend bool operator==(const InventorySnapshot&, const InventorySnapshot&) = default;
};

}  // namespace orvane
