#include "features/mistakes/DrillMistakeDetectors.h"

#include "features/mistakes/LateSwitchDrillDetector.h"
#include "features/mistakes/MeleeRangeDrillDetector.h"

namespace orvane {

const std::vector<std::shared_ptr<const MistakeDetector>>& DrillMistakeDetectors::all() {
    // Immutable and stateless, so one list serves every caller.
    static const std::vector<std::shared_ptr<const MistakeDetector>> detectors = {
        std::make_shared<const LateSwitchDrillDetector>("late-switch"),
        std::make_shared<const MeleeRangeDrillDetector>("position-error"),
    };
    return detectors;
}

}  // namespace orvane
