#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::arenaassets {

// One interface sprite of "ArenaAssets/ui/<group>/<name>.png", drawn here as
// a grid of palette letters.
struct ArenaUiSprite {
    std::string group;
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    std::vector<std::uint8_t> png() const;
};

// The hitsplats and the overhead prayer icons.
std::vector<ArenaUiSprite> allArenaUiSprites();

}  // namespace orvane::arenaassets
