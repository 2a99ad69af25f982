#pragma once

#include <optional>
#include <string>

#include "foundation/Instant.h"

namespace orvane {

// One stored run of a routine.
struct RoutineRunHistory {
    std::string routineID;
    // The run key, a game-day key.
    std::string runDate;
    Instant startedAt;
    std::optional<Instant> completedAt;

    std::string id() const { return routineID + ":" + runDate; }

    friend bool operator==(const RoutineRunHistory&, const RoutineRunHistory&) = default;
};

}  // namespace orvane
