#pragma once

#include <vector>

#include "features/hiscores/HiscoreActivityChange.h"
#include "features/hiscores/HiscoreSkillChange.h"
#include "foundation/Instant.h"

namespace orvane {

// What changed between two snapshots of one player, biggest gains first.
struct HiscoresSnapshotDiff {
    Instant fromDate;
    Instant toDate;
    std::vector<HiscoreSkillChange> skillChanges;
    std::vector<HiscoreActivityChange> activityChanges;

    friend bool operator==(const HiscoresSnapshotDiff&, const HiscoresSnapshotDiff&) = default;
};

}  // namespace orvane
