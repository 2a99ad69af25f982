/*
 * Builds a hit record whose damage is at least 0, leaving its other fields unchanged.
 */
#include "sim/DrillReviewHit.h"

#include <algorithm>

namespace orvane {

DrillReviewHit DrillReviewHit::make(DrillReviewHit given) {
    given.damage = std::max<std::int64_t>(0, given.damage);
    return given;
}

}  // namespace orvane
