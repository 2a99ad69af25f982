#pragma once

namespace orvane {

// Whether a track repeats or plays once and holds its last frame.
enum class ArenaPlaybackMode { loop, oneShot };

}  // namespace orvane
