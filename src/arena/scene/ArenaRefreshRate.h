#pragma once

#include <cmath>
#include <optional>

namespace orvane {

// A screen's refresh rate as the arena reports it: only a rate of at least 1 Hz
// (screens that do not know theirs answer 0).
struct ArenaRefreshRate {
    static std::optional<double> reported(double screenHertz) {
        if (!(screenHertz >= 1.0) || !std::isfinite(screenHertz)) {
            return std::nullopt;
        }
        return screenHertz;
    }
};

}  // namespace orvane
