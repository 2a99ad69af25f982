/*
 * Keeps the total of finished runs and the start of an open one, and adds the two on request.
 * Instants should not run backwards, as differences are added unchecked.
 */
#include "sim/DrillElapsedClock.h"

#include <algorithm>

namespace orvane {

DrillElapsedClock::DrillElapsedClock(MonotonicDuration accumulated, std::optional<MonotonicInstant> runningSince)
    : accumulated_(std::max(MonotonicDuration::zero(), accumulated)), runningSince_(runningSince) {}

void DrillElapsedClock::start(MonotonicInstant at) {
    if (!runningSince_) {
        runningSince_ = at;
    }
}

void DrillElapsedClock::pause(MonotonicInstant at) {
    if (runningSince_) {
        accumulated_ += at - *runningSince_;
        runningSince_.reset();
    }
}

void DrillElapsedClock::reset() {
    accumulated_ = MonotonicDuration::zero();
    runningSince_.reset();
}

MonotonicDuration DrillElapsedClock::elapsed(MonotonicInstant at) const {
    // With 4 s accumulated and a run open since 10 s, asking at 13 s gives 7 s.
    return runningSince_ ? accumulated_ + (at - *runningSince_) : accumulated_;
}

std::int64_t DrillElapsedClock::elapsedMilliseconds(MonotonicInstant at) const {
    return wholeMilliseconds(elapsed(at));
}

}  // namespace orvane
