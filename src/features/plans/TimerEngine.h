#pragma once

#include <vector>

#include "features/plans/GrowTimerState.h"
#include "foundation/Instant.h"
#include "records/timers/GrowTimer.h"

namespace orvane {

// The states of grow timers and which of them are due a ready notification.
class TimerEngine {
public:
    // Dismissed wins over the times; being notified does not change the state.
    static GrowTimerState state(const GrowTimer& timer, Instant now);
    // The timers, in the given order, that are ready and neither dismissed nor notified yet.
    static std::vector<GrowTimer> notificationCandidates(const std::vector<GrowTimer>& timers, Instant now);
};

}  // namespace orvane
