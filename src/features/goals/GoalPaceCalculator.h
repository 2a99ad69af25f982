#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "features/goals/GoalPaceState.h"
#include "foundation/Instant.h"
#include "foundation/LocalCalendar.h"
#include "records/content/XPTableEntry.h"
#include "records/goals/PlayerGoal.h"
#include "records/hiscores/HiscoreSnapshot.h"

namespace orvane {

// The pace of a goal: its value in the newest snapshot against a baseline
// about 25 days older, projected to the target.
class GoalPaceCalculator {
public:
    static constexpr std::int64_t baselineAgeSeconds = 2'160'000;  // 25 days
    static constexpr std::int64_t minimumWindowDays = 7;
    static constexpr std::int64_t longestEtaDays = 730;

    // XP of the goal's skill, score of its activity (0 when absent or
    // unranked), or the done milestones of a custom goal whatever the snapshot.
    static std::int64_t value(const PlayerGoal& goal, const HiscoreSnapshot& snapshot);

    // `snapshots` in any order. The ETA is `now` plus whole local calendar days.
    // `current`, the goal's best value now (a plug-in may have reported more
    // than the newest snapshot), shortens what remains; the rate is the
    // snapshots' own.
    static GoalPaceState pace(const PlayerGoal& goal, const std::vector<HiscoreSnapshot>& snapshots, Instant now,
                              const std::vector<XPTableEntry>& xpTable, const LocalCalendar& calendar,
                              std::optional<std::int64_t> current = std::nullopt);
};

}  // namespace orvane
