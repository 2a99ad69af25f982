#pragma once

#include <vector>

#include "ArenaModelDescription.h"

namespace orvane::arenaassets {

// The two projectile models, "jad-magic-projectile" and "jad-ranged-projectile".
class ArenaProjectileModels {
public:
    static ArenaModelDescription magic();
    static ArenaModelDescription ranged();
};

// Every model the pipeline writes.
std::vector<ArenaModelDescription> allArenaModels();

}  // namespace orvane::arenaassets
