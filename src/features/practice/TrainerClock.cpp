#include "features/practice/TrainerClock.h"

#include <utility>

namespace orvane {

TrainerClock::TrainerClock(const MonotonicClock& clock, DrillTickTimer& timer, std::function<void()> onTick)
    : clock_(clock), timer_(timer), onTick_(std::move(onTick)), deadline_(clock.now() + tickInterval) {
    arm();
}

TrainerClock::~TrainerClock() { timer_.cancel(); }

void TrainerClock::arm() {
    timer_.wakeAt(deadline_, [this] { fire(); });
}

void TrainerClock::fire() {
    ++firings_;
    deadline_ += tickInterval;
    // Armed before the handler runs, so whatever it does cannot stop the clock.
    arm();
    if (running_ && onTick_) {
        onTick_();
    }
}

}  // namespace orvane
