#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvane {

// One thing that happens at a tick of a mechanic lesson. The kind is free
// text; "move", "projectile", "cue", "impact", "hazard" and "form" (the
// actor takes the colour its style names from then on) mean something to
// playback and drawing, any other kind only counts through its text.
struct MechanicSceneAction {
    std::string kind;
    std::optional<std::string> actor;
    std::optional<std::string> target;
    std::optional<std::string> style;
    std::optional<std::string> text;
    // Kept with the action; neither playback nor drawing reads it.
    std::optional<std::int64_t> travelTicks;
    // Written "to" in the file: the tile a move goes to, [x, y].
    std::optional<std::vector<std::int64_t>> destination;

    friend bool operator==(const MechanicSceneAction&, const MechanicSceneAction&) = default;
};

}  // namespace orvane
