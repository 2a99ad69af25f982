/*
 * Binds the lists of one page draw and hands them to the pace and confidence calculations, so both
 * judge a goal by the same snapshots, XP table and calendar.
 */
#include "features/goals/GoalCardJudge.h"

#include <utility>

#include "features/goals/GoalPaceCalculator.h"
#include "features/goals/ProgressConfidenceEvaluator.h"

namespace orvane {

// The events object is built once here and reused by each confidence call. The snapshots, bosses
// and XP table are not copied, so passing a temporary list would leave a dangling reference.
GoalCardJudge::GoalCardJudge(const std::vector<HiscoreSnapshot>& snapshots, const std::vector<RawPlayerEvent>& events,
                             const std::vector<GameBoss>& bosses, const std::vector<XPTableEntry>& xpTable,
                             LocalCalendar calendar)
    : snapshots_(snapshots), bosses_(bosses), xpTable_(xpTable), events_(events), calendar_(std::move(calendar)) {}

GoalPaceState GoalCardJudge::pace(const PlayerGoal& goal, Instant now, std::optional<std::int64_t> current) const {
    return GoalPaceCalculator::pace(goal, snapshots_, now, xpTable_, calendar_, current);
}

std::optional<ProgressConfidenceAssessment> GoalCardJudge::confidence(const PlayerGoal& goal, Instant now) const {
    return ProgressConfidenceEvaluator::assess(goal, snapshots_, events_, bosses_, now, xpTable_, calendar_);
}

}  // namespace orvane
