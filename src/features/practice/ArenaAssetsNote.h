#pragma once

#include <string_view>

namespace orvane {

// What the drill's side panels say in place of their art when the interface
// sprites are not there.
struct ArenaAssetsNote {
    // Shown whenever a panel cannot draw; `make build` writes the sprites.
    static constexpr std::string_view notBuilt = "Arena assets not built — run make build";
    // Read out when the folder exists but a panel's own sprite failed to load.
    static constexpr std::string_view notBuiltShort = "Arena assets not built";
    static constexpr std::string_view unavailable = "Arena assets unavailable";
};

}  // namespace orvane
