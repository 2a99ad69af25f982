#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "sim/DrillSupply.h"
#include "sim/JadPrayer.h"
#include "sim/TilePoint.h"

namespace orvane {

// What the player asked for since the previous tick; a default input is idle.
struct DrillInput {
    std::optional<JadPrayer> overhead{};
    // Milliseconds from the earliest open cue to the overhead switch.
    std::optional<std::int64_t> overheadSwitchLatencyMs{};
    std::optional<TilePoint> moveTo{};
    std::optional<DrillSupply::Kind> useSupply{};
    // Index into the inventory slots, from 0.
    std::optional<std::int64_t> useSupplySlot{};
    bool toggleRun = false;
    std::optional<std::string> tagActorID{};
    // False during warm-up: the tick's impacts and switches stay out of the review.
    bool countsTowardReview = true;

    static DrillInput idle() { return DrillInput{}; }

    // Raises a given latency to at least 0.
    static DrillInput make(DrillInput given);

    friend bool operator==(const DrillInput&, const DrillInput&) = default;
};

}  // namespace orvane
