#pragma once

#include <string>

#include "foundation/Instant.h"

namespace orvane {

// One event filed under an attempt.
struct AttemptEventRecord {
    std::string id;
    std::string attemptID;
    std::string eventID;  // unique over all attempt events
    std::string type;     // upper-case telemetry type, "MANUAL" or "DEATH_INFERRED"
    Instant occurredAt;
    std::string payloadJSON;

    friend bool operator==(const AttemptEventRecord&, const AttemptEventRecord&) = default;
};

}  // namespace orvane
