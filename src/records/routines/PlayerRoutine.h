#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "records/routines/RoutineCadence.h"
#include "records/routines/RoutineStep.h"

namespace orvane {

// One routine of a profile with the state of the run it was read for.
struct PlayerRoutine {
    std::string id;
    std::string profileID;
    std::string title;
    std::optional<std::string> emoji;
    RoutineCadence cadence = RoutineCadence::daily;
    // 0 = Sunday … 6 = Saturday.
    std::optional<std::int64_t> weeklyResetDay;
    std::optional<std::string> templateSlug;
    bool isArchived = false;
    std::int64_t sort = 0;
    std::vector<RoutineStep> steps;
    bool isCompleteForRun = false;
    // The game-day key of the run the value was read for.
    std::string currentRunKey;

    // A manual routine is never due; any other is due until its run is complete.
    bool isDue() const { return cadence != RoutineCadence::manual && !isCompleteForRun; }

    friend bool operator==(const PlayerRoutine&, const PlayerRoutine&) = default;
};

}  // namespace orvane
