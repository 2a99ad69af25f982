#pragma once

#include <vector>

#include "records/routines/PlayerRoutine.h"
#include "records/routines/RoutineRunHistory.h"

namespace orvane {

// A routine with its run history, as the player record export carries it.
struct RoutineExport {
    PlayerRoutine routine;
    std::vector<RoutineRunHistory> runs;

    friend bool operator==(const RoutineExport&, const RoutineExport&) = default;
};

}  // namespace orvane
