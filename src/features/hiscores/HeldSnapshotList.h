#pragma once

#include <optional>
#include <vector>

#include "records/hiscores/HiscoreSnapshot.h"

namespace orvane {

// A long-kept profile has a thousand snapshots: one just saved joins the
// held list instead of the list being read again.
struct HeldSnapshotList {
    // `held` with `saved` where the store's newest-first order puts it, as a
    // read would give it back (whole milliseconds), or nothing when `held`
    // is not (known to be) the same profile's. A `held` read after the save
    // already holds it once, and keeps it once.
    static std::optional<std::vector<HiscoreSnapshot>> withSaved(const std::vector<HiscoreSnapshot>& held,
                                                                 const HiscoreSnapshot& saved);
};

}  // namespace orvane
