#pragma once

#include <string>

#include "foundation/Instant.h"

namespace orvane {

// A stored death not yet linked to any attempt, with its event's payload.
struct DeathEventRow {
    std::string eventID;
    std::string payloadJSON;
    Instant occurredAt;

    friend bool operator==(const DeathEventRow&, const DeathEventRow&) = default;
};

}  // namespace orvane
