#pragma once

#include <string>

#include "records/goals/ProgressConfidenceState.h"

namespace orvane {

// The verdict on a goal's recent progress and the sentence shown under its badge.
struct ProgressConfidenceAssessment {
    ProgressConfidenceState state = ProgressConfidenceState::improving;
    std::string explanation;

    bool operator==(const ProgressConfidenceAssessment&) const = default;
};

}  // namespace orvane
