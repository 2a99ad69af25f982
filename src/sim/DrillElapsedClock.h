#pragma once

#include <cstdint>
#include <optional>

#include "sim/MonotonicClock.h"

namespace orvane {

// How long an attempt has actually been running, paused time excluded.
// Every operation takes the instant to use, so callers control time.
class DrillElapsedClock {
public:
    // A negative accumulated time becomes zero.
    explicit DrillElapsedClock(MonotonicDuration accumulated = MonotonicDuration::zero(),
                               std::optional<MonotonicInstant> runningSince = std::nullopt);

    MonotonicDuration accumulated() const { return accumulated_; }
    bool isRunning() const { return runningSince_.has_value(); }

    // Begins a run when paused; does nothing while running.
    void start(MonotonicInstant at);
    // Ends the run, keeping its time; does nothing while paused.
    void pause(MonotonicInstant at);
    void reset();

    MonotonicDuration elapsed(MonotonicInstant at) const;
    std::int64_t elapsedMilliseconds(MonotonicInstant at) const;

    friend bool operator==(const DrillElapsedClock&, const DrillElapsedClock&) = default;

private:
    MonotonicDuration accumulated_;
    std::optional<MonotonicInstant> runningSince_;
};

}  // namespace orvane
