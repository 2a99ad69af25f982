#pragma once

#include <optional>
#include <string>

#include "features/dps/DpsCalculatorMode.h"
#include "features/dps/DpsLaneState.h"

namespace orvane {

// What the calculator tool keeps across its mode switches: the mode, the
// compare view's lane B, the hand-off's banner and the last target. Nothing is
// saved; a new tool starts in Calculator with a default lane B and no banner.
struct DpsCalculatorRootState {
    DpsCalculatorMode mode = DpsCalculatorMode::calculator;
    DpsLaneState laneB;
    std::optional<std::string> laneBBanner;
    // The target last chosen in either mode; the next screen starts on it.
    std::string lastTargetSlug;

    // Lane B, then the banner, then Compare. Only a later hand-off replaces the banner.
    void handOff(const DpsLaneState& lane, const std::string& message) {
        laneB = lane;
        laneBBanner = message;
        mode = DpsCalculatorMode::compare;
    }
    // Shown in Compare only, unchanged.
    std::optional<std::string> visibleBanner() const {
        return mode == DpsCalculatorMode::compare ? laneBBanner : std::nullopt;
    }
};

}  // namespace orvane
