#pragma once

#include <optional>

#include "sim/MonotonicClock.h"

namespace orvane {

// The clock the arena's scene reads. While a frame is driven it holds that
// frame's instant, so every reader of the frame (the tile layer's fade, the
// frame callback) sees the same one; between frames it reads its source.
class ArenaFrameClock final : public MonotonicClock {
public:
    // The source must outlive this clock.
    explicit ArenaFrameClock(const MonotonicClock& source) : source_(source) {}

    MonotonicInstant now() const override { return held_ ? *held_ : source_.now(); }
    // Reads the source once and holds that instant until release().
    MonotonicInstant hold() {
        held_ = source_.now();
        return *held_;
    }
    void release() { held_.reset(); }

private:
    const MonotonicClock& source_;
    std::optional<MonotonicInstant> held_;
};

}  // namespace orvane
