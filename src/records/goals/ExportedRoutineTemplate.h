#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "records/goals/ExportedRoutineStepTemplate.h"
#include "records/routines/RoutineCadence.h"

namespace orvane {

// The shape of a routine as a template file carries it: no ids, no run state.
struct ExportedRoutineTemplate {
    std::string title;
    std::optional<std::string> emoji;
    RoutineCadence cadence = RoutineCadence::daily;
    // 0 = Sunday … 6 = Saturday, as the routine held it.
    std::optional<std::int64_t> weeklyResetDay;
    std::vector<ExportedRoutineStepTemplate> steps;

    friend bool operator==(const ExportedRoutineTemplate&, const ExportedRoutineTemplate&) = default;
};

}  // namespace orvane
