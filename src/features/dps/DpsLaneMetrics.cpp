#include "features/dps/DpsLaneMetrics.h"

namespace orvane {

DpsLaneMetrics DpsLaneMetrics::fromOutput(const DpsOutput& output) {
    DpsLaneMetrics metrics;
    metrics.maxHit = output.displayMaxHit;
    metrics.accuracy = output.hitChance;
    metrics.dps = output.dps;
    metrics.zeroReason = output.zeroDamageReason;
    // A NaN fails the comparison too, so it reads as no time.
    if (output.ttkSeconds > 0) {
        metrics.ttkSeconds = output.ttkSeconds;
    }
    return metrics;
}

}  // namespace orvane
