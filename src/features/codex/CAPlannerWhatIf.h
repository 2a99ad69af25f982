#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "records/codex/GameCAThreshold.h"

namespace orvane {

// Where finishing every open task of some tiers would leave the player.
struct CAPlannerWhatIf {
    std::string tierLabels;  // "Easy+Medium"
    std::int64_t remainingPoints = 0;
    std::int64_t projectedPoints = 0;
    std::optional<GameCAThreshold> resultingThreshold;
    std::string summaryLine;

    bool operator==(const CAPlannerWhatIf&) const = default;
};

}  // namespace orvane
