#pragma once

#include <functional>

#include "sim/MonotonicClock.h"

namespace orvane {

// Wakes a drill's clock loop on the main thread. The loop asks for each
// absolute deadline itself, so a late wake-up never shifts the cadence.
class DrillTickTimer {
public:
    virtual ~DrillTickTimer() = default;
    // Runs `work` once, on the main thread, as soon as `deadline` has passed
    // (at once when it already has). Replaces any wake-up still pending.
    virtual void wakeAt(MonotonicInstant deadline, std::function<void()> work) = 0;
    // Drops the pending wake-up, if any; its work never runs.
    virtual void cancel() = 0;
};

}  // namespace orvane
