#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Instant.h"
#include "records/hiscores/HiscoreSnapshot.h"

namespace orvane {

// Experience gained over the last N days, measured only from stored
// snapshots and counted back from the current snapshot's own time.
struct XPGainedWindow {
    std::string label;
    std::int64_t days = 0;
    Instant cutoff;
    // Index into the snapshot list of the snapshot the gain is measured
    // from; none when no stored snapshot is old enough.
    std::optional<std::size_t> baselineIndex;
    // Never negative.
    std::int64_t gained = 0;

    // Baseline: the latest snapshot at or before current − days × 86400 s;
    // of equal times the first in the list.
    static XPGainedWindow measure(std::string label, std::int64_t days, const HiscoreSnapshot& current,
                                  const std::vector<HiscoreSnapshot>& snapshots);

    // The xp of the first skill named exactly "Overall".
    static std::optional<std::int64_t> overallExperience(const HiscoreSnapshot& snapshot);

    friend bool operator==(const XPGainedWindow&, const XPGainedWindow&) = default;
};

}  // namespace orvane
