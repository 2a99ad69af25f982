#pragma once

#include <memory>
#include <vector>

#include "features/mistakes/MistakeDetector.h"

namespace orvane {

// The detectors run over practice drills: late switches ("late-switch"),
// then melee hits ("position-error").
class DrillMistakeDetectors {
public:
    static const std::vector<std::shared_ptr<const MistakeDetector>>& all();
};

}  // namespace orvane
