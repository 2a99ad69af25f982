/*
 * Turns a goal's type, state, pace and milestones into what its card displays, holding no state of
 * its own. Labels are picked by enum case, and the pace text draws on the payload that belongs to
 * its case. Milestones are matched with templates by id, and completion found there is merged into
 * a copy.
 */
#include "features/goals/GoalCardContent.h"

#include <cctype>

#include "kit/LocalizedFormatter.h"

namespace orvane {

std::string GoalCardContent::typeLabel(GoalType type) {
    switch (type) {
        case GoalType::skillLevel:
            return "Skill level";
        case GoalType::bossKC:
            return "Boss KC";
        case GoalType::custom:
            return "Custom milestones";
    }
    // Reached by a value none of the cases names; the label is then empty.
    return {};
}

std::string GoalCardContent::stateLabel(GoalState state) {
    std::string label(toString(state));
    if (!label.empty()) {
        // std::toupper is undefined for negative values other than EOF, hence the cast to unsigned
        // char first.
        label[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(label[0])));
    }
    return label;
}

FactSource GoalCardContent::source(GoalType type) {
    return type == GoalType::custom ? FactSource::manual : FactSource::publicData;
}

std::string GoalCardContent::paceLabel(const GoalPaceState& pace, const LocalizedFormatter& formatter) {
    switch (pace.kind) {
        case GoalPaceState::Kind::collecting:
            return "Collecting pace data \u2014 need " + std::to_string(pace.daysNeeded) + " more day" +
                   (pace.daysNeeded == 1 ? "" : "s");
        case GoalPaceState::Kind::eta:
            return "\u2248 " + formatter.abbreviatedMonthDay(pace.date) + " at your " +
                   std::to_string(pace.windowDays) + "-day pace";
        case GoalPaceState::Kind::noRecentProgress:
            return "No recent progress";
        case GoalPaceState::Kind::overTwoYears:
            return "> 2 years at your recent pace";
    }
    return {};
}

std::vector<GoalMilestone> GoalCardContent::displayedMilestones(
    const PlayerGoal& goal, const std::vector<GameGoalTemplate>& templates,
    const std::function<bool(const GameGoalTemplateMilestone&)>& milestoneIsComplete) {
    std::vector<GoalMilestone> shown = goal.milestones;
    for (auto& milestone : shown) {
        const GameGoalTemplateMilestone* match = nullptr;
        // The first template milestone with the id wins, in template order. Later ones with the
        // same id are not tried, even if the first is manual or incomplete.
        for (const auto& goalTemplate : templates) {
            for (const auto& candidate : goalTemplate.milestones) {
                if (candidate.id == milestone.id) {
                    match = &candidate;
                    break;
                }
            }
            if (match != nullptr) {
                break;
            }
        }
        // The callback is not asked about manual requirements. The flag is only ever raised, so a
        // milestone stored as done stays done when its requirements do not hold.
        if (match != nullptr && !match->requirements.manual && milestoneIsComplete(*match)) {
            milestone.isDone = true;
        }
    }
    return shown;
}

}  // namespace orvane
