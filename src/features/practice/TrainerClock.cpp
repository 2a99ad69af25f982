/*
 * Keeps a repeating deadline armed on a timer and, separately, adds up the time spent running.
 * Each firing moves the deadline, arms the next wake-up and then calls the handler if running,
 * while setRunning only switches that call and the time count.
 */
#include "features/practice/TrainerClock.h"

#include <utility>

namespace orvane {

TrainerClock::TrainerClock(const MonotonicClock& clock, DrillTickTimer& timer, std::function<void()> onTick)
    : clock_(clock), timer_(timer), onTick_(std::move(onTick)), deadline_(clock.now() + tickInterval) {
    arm();
}

// The pending wake-up holds this, so it must be cancelled before the object goes.
TrainerClock::~TrainerClock() { timer_.cancel(); }

void TrainerClock::setRunning(bool running) {
    if (running == running_) {
        // Without this return, a repeated start would reset runningSince_ and lose the time since
        // the first one.
        return;
    }
    const auto now = clock_.now();
    if (running) {
        runningSince_ = now;
    } else if (now > runningSince_) {
        played_ += now - runningSince_;
    }
    running_ = running;
}

// Adds the stretch still in progress to the banked time; the cast drops any part of a millisecond.
std::int64_t TrainerClock::playedMilliseconds() const {
    auto played = played_;
    if (const auto now = clock_.now(); running_ && now > runningSince_) {
        played += now - runningSince_;
    }
    return std::chrono::duration_cast<std::chrono::milliseconds>(played).count();
}

void TrainerClock::restartPlayed() {
    played_ = MonotonicDuration{0};
    // Moved even while running, so the stretch in progress counts from now.
    runningSince_ = clock_.now();
}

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
