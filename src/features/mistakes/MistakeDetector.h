#pragma once

#include <string>
#include <vector>

#include "features/mistakes/MistakeDetectionContext.h"
#include "records/mistakes/MistakeEvent.h"

namespace orvane {

// One rule that finds the mistakes of one kind. Detection is pure: it reads
// only the context, keeps no state and never fails; what it cannot judge
// gives no event.
class MistakeDetector {
public:
    virtual ~MistakeDetector() = default;

    // The kind the detector emits and whose definition it reads.
    virtual const std::string& kindID() const = 0;
    virtual std::vector<MistakeEvent> detect(const MistakeDetectionContext& context) const = 0;
};

}  // namespace orvane
