#pragma once

#include <optional>
#include <string>

#include "features/mistakes/PracticeDrillTarget.h"
#include "records/mistakes/MistakeSourceGrade.h"

namespace orvane {

// One weakness of the "Practice next" list with the drill that trains it.
struct PracticeRecommendation {
    std::string kindID;
    std::string kindName;
    std::string evidence;  // the row's evidence line
    MistakeSourceGrade grade = MistakeSourceGrade::synced;
    std::optional<std::string> inferenceAssumption;
    PracticeDrillTarget target;

    const std::string& id() const { return kindID; }

    bool operator==(const PracticeRecommendation&) const = default;
};

}  // namespace orvane
