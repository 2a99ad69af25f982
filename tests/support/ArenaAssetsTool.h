#pragma once

namespace orvane::testing {

// The built orvane-arena-assets command (only ArenaAssetsTool.cpp knows where it is).
const char* arenaAssetsToolPath();

}  // namespace orvane::testing
