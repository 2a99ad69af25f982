#pragma once

namespace orvane {

// Screen points per native sprite pixel, handed down by the screen that
// shows the arena's pixel art; 2 unless it says otherwise.
inline constexpr int defaultArenaPixelScale = 2;

}  // namespace orvane
