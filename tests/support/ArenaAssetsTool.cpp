/*
 * Hands tests the tool's path from a macro fixed at compile time.
 */
#include "support/ArenaAssetsTool.h"

namespace orvane::testing {

const char* arenaAssetsToolPath() { return ORVANE_ARENA_ASSETS_TOOL; }

}  // namespace orvane::testing
