#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/Instant.h"
#include "records/goals/ExportedGoalTemplate.h"
#include "records/goals/ExportedRoutineTemplate.h"

namespace orvane {

// A whole template file: the format marks, the moment of export and one
// routine or goal, as `kind` names it.
struct OrvaneRSTemplateEnvelope {
    std::string format;
    std::int64_t formatVersion = 0;
    Instant exportedAt;
    std::string kind;
    std::optional<ExportedRoutineTemplate> routine;
    std::optional<ExportedGoalTemplate> goal;
};

}  // namespace orvane
