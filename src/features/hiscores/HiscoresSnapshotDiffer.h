#pragma once

#include <vector>

#include "features/hiscores/HiscoresSnapshotDiff.h"
#include "records/hiscores/HiscoreSnapshot.h"

namespace orvane {

// Compares two snapshots; callers pass the newer one as `current`. Rows match
// by name trimmed and lower-cased; rows only in `previous` and ranks are
// ignored. Experience reported as negative (unranked) is no number to
// compare, so such a skill is never listed.
class HiscoresSnapshotDiffer {
public:
    HiscoresSnapshotDiffer() = delete;

    static HiscoresSnapshotDiff compare(const HiscoreSnapshot& current, const HiscoreSnapshot& previous);

    // By levels gained, then experience gained, then name ignoring case.
    static std::vector<HiscoreSkillChange> skillChanges(const HiscoreSnapshot& current,
                                                        const HiscoreSnapshot& previous);
    // By score gained (a newly visible score counts as 0), then name ignoring case.
    static std::vector<HiscoreActivityChange> activityChanges(const HiscoreSnapshot& current,
                                                              const HiscoreSnapshot& previous);
};

}  // namespace orvane
