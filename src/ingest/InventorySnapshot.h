#pragma once

#include <cstdint>
#include <string>

#include "foundation/Instant.h"

namespace orvane {

// One stored capture of a profile's inventory; its lines are stored beside it.
struct InventorySnapshot {
    std::string id;
    std::string profileID;
    std::string eventID;  // the stored event it came from; at most one snapshot per event
    Instant capturedAt;
    std::string source;  // the event's PlayerEventSource raw value
    std::int64_t itemCount = 0;

    friend bool operator==(const InventorySnapshot&, const InventorySnapshot&) = default;
};

}  // namespace orvane
