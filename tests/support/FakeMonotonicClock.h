#pragma once

#include <chrono>

#include "sim/MonotonicClock.h"

namespace orvane::testing {

// A monotonic clock that moves only when told to.
class FakeMonotonicClock final : public MonotonicClock {
public:
    MonotonicInstant now() const override { return now_; }
    void set(MonotonicInstant instant) { now_ = instant; }
    void advance(MonotonicDuration by) { now_ += by; }

private:
    MonotonicInstant now_{std::chrono::hours(1)};
};

}  // namespace orvane::testing
