#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "foundation/Instant.h"
#include "records/routines/RoutineCadence.h"
#include "records/routines/RoutineRunHistory.h"

namespace orvane {

// Streaks of completed routine runs, counted in UTC game days.
class RoutineHistoryCalculator {
public:
    // Consecutive completed runs back from the current one: the current run
    // must be complete and a missed day (or reset week) ends the count. A
    // weekly routine without a reset day counts from Wednesday; manual is 0.
    static std::int64_t streak(RoutineCadence cadence, std::optional<std::int64_t> weeklyResetDay,
                               const std::vector<RoutineRunHistory>& history, Instant now);
};

}  // namespace orvane
