#pragma once

#include <vector>

#include "ArenaModelDescription.h"

namespace orvane::arenaassets {

// The default kit's gear pieces: static meshes in the player-base model's
// frame, so each fits over the body part it covers when hung on the player.
class ArenaGearModels {
public:
    static ArenaModelDescription masoriMask();
    static ArenaModelDescription masoriBody();
    static ArenaModelDescription masoriChaps();
    static ArenaModelDescription necklaceOfAnguish();
    static ArenaModelDescription avasAssembler();
    static ArenaModelDescription zaryteVambraces();
    static ArenaModelDescription pegasianBoots();
    static ArenaModelDescription toxicBlowpipe();
    static std::vector<ArenaModelDescription> all();
};

}  // namespace orvane::arenaassets
