#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "features/plans/RoutineCardContent.h"
#include "foundation/Instant.h"
#include "records/routines/PlayerRoutine.h"

namespace orvane {

// What the new-routine sheet holds, and the routine "Create" stores.
class NewRoutineForm {
public:
    std::string title;
    std::string emoji = RoutineCardContent::defaultIcon;
    RoutineCadence cadence = RoutineCadence::daily;
    std::string stepsText;

    std::vector<std::string> lines() const;
    // A profile, a name with more than spaces and tabs, and at least one step.
    bool canCreate(const std::optional<std::string>& activeProfileID) const;
    // Fresh ids, sorted after `routineCount` routines, the icon exactly as
    // typed (an empty field gives an empty text), weekly resets on Wednesday.
    PlayerRoutine makeRoutine(const std::string& profileID, std::size_t routineCount, Instant now) const;
};

}  // namespace orvane
