#pragma once

#include <optional>
#include <vector>

#include "arena/scene/ArenaHitsplatEvent.h"
#include "arena/scene/ArenaNarrationEvent.h"
#include "arena/scene/ArenaOverheadPin.h"
#include "arena/scene/ArenaXPDropEvent.h"

namespace orvane {

// Everything the feedback overlay draws in one frame, oldest events first.
struct ArenaOverlayEvents {
    std::vector<ArenaHitsplatEvent> hitsplats;
    std::vector<ArenaXPDropEvent> xpDrops;
    std::optional<ArenaOverheadPin> overhead;
    std::optional<ArenaNarrationEvent> narration;

    friend bool operator==(const ArenaOverlayEvents&, const ArenaOverlayEvents&) = default;
};

}  // namespace orvane
