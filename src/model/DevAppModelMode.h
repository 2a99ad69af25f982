#pragma once

namespace orvane {

// How the application model starts; fixed for its life.
// normal: opens the content pack, then the player store.
// testHost: opens neither (the process runs tests; ORVANE_UNIT_TESTING).
// preview: opens neither and shows a fixed fixture set.
enum class DevAppModelMode { normal, testHost, preview };

}  // namespace orvane
