#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

#include "sim/DrillTickTimer.h"
#include "sim/MonotonicClock.h"

namespace orvane {

// The classic trainers' 0.6-s tick. It fires for as long as it exists; the
// tick handler runs only while the trainer is running, so pausing keeps no
// state here. Each deadline is the last one plus a tick on the monotonic
// clock, so a late firing never shifts the ones after it.
class TrainerClock {
public:
    static constexpr std::chrono::milliseconds tickInterval{600};

    // Arms the first deadline one tick from now. The clock and the timer
    // must outlive this object.
    TrainerClock(const MonotonicClock& clock, DrillTickTimer& timer, std::function<void()> onTick);
    ~TrainerClock();
    TrainerClock(const TrainerClock&) = delete;
    TrainerClock& operator=(const TrainerClock&) = delete;

    void setRunning(bool running);
    bool isRunning() const { return running_; }

    // Time spent running since construction or the last `restartPlayed`,
    // whole milliseconds: what a saved session lasted, without its pauses.
    std::int64_t playedMilliseconds() const;
    void restartPlayed();

    // Firings so far, running or not.
    std::int64_t firings() const { return firings_; }
    MonotonicInstant nextDeadline() const { return deadline_; }

private:
    void arm();
    void fire();

    const MonotonicClock& clock_;
    DrillTickTimer& timer_;
    std::function<void()> onTick_;
    MonotonicInstant deadline_;
    bool running_ = false;
    std::int64_t firings_ = 0;
    MonotonicInstant runningSince_;
    MonotonicDuration played_{0};
};

}  // namespace orvane
