#pragma once

#include <optional>
#include <string_view>

namespace orvane {

// What paces the harness's frames: the viewport's own swap loop, or a
// zero-interval timer standing in for an animation timeline.
enum class ArenaHarnessDriver { displayLink, timeline };

std::string_view rawValue(ArenaHarnessDriver driver);
// "timeline" in any letter case (untrimmed) is the timeline; anything else the display link.
ArenaHarnessDriver arenaHarnessDriverFrom(std::optional<std::string_view> value);

}  // namespace orvane
