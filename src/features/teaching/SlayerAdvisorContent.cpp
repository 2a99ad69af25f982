/*
 * Prepares the slayer section's picker entries, labels and ranked rows from the player's goals,
 * snapshot and stored choices. For the rows, the stored goal id is resolved to a goal, the goal or
 * a manual choice gives the dimension, the snapshot gives the level, and SlayerAdvisor does the
 * filtering and sorting. The functions hold no state, so a changed choice shows only when they are
 * called again.
 */
#include "features/teaching/SlayerAdvisorContent.h"

#include <limits>

#include <algorithm>

#include "features/teaching/SlayerAdvisor.h"

namespace orvane {

std::optional<PlayerGoal> SlayerAdvisorContent::selectedGoal(const std::vector<PlayerGoal>& goals,
                                                             const std::string& goalID) {
    const bool automatic = goalID == SlayerAdvisorChoices::automaticGoal;
    const auto found = std::find_if(goals.begin(), goals.end(), [&](const PlayerGoal& goal) {
        // In automatic mode the id is ignored and the first active goal in list order wins; no
        // match, or an empty list, gives none.
        return automatic ? goal.state == GoalState::active : goal.id == goalID;
    });
    return found == goals.end() ? std::nullopt : std::optional<PlayerGoal>(*found);
}

std::optional<std::int64_t> SlayerAdvisorContent::slayerLevel(const std::optional<HiscoreSnapshot>& snapshot) {
    if (snapshot) {
        for (const auto& skill : snapshot->skills) {
            // The comparison is exact and case-sensitive, so "slayer" would not count.
            if (skill.name == "Slayer") {
                return skill.level;
            }
        }
    }
    return std::nullopt;
}

std::string SlayerAdvisorContent::headerDetail(std::optional<std::int64_t> level) {
    return level ? "Slayer " + std::to_string(*level) : std::string("Slayer level unknown");
}

std::string SlayerAdvisorContent::masterOnAppearance(const std::vector<GameSlayerMaster>& masters,
                                                     const std::string& current) {
    // The empty check also guards the last line, since front() on an empty vector is undefined.
    if (masters.empty() || std::any_of(masters.begin(), masters.end(),
                                       [&](const GameSlayerMaster& master) { return master.slug == current; })) {
        return current;
    }
    return masters.front().slug;
}

std::vector<SlayerAdvisorOption> SlayerAdvisorContent::masterOptions(const std::vector<GameSlayerMaster>& masters) {
    std::vector<SlayerAdvisorOption> options;
    for (const auto& master : masters) {
        options.push_back({master.slug, master.name});
    }
    return options;
}

std::vector<SlayerAdvisorOption> SlayerAdvisorContent::goalOptions(const std::vector<PlayerGoal>& goals) {
    // The first entry stores the same constant that selectedGoal compares against; a different
    // value here would be looked up as a goal id.
    std::vector<SlayerAdvisorOption> options{{std::string(SlayerAdvisorChoices::automaticGoal), "Active goal"}};
    for (const auto& goal : goals) {
        // Other goals are not offered, yet selectedGoal still resolves a stored id whose goal has
        // since stopped being active.
        if (goal.state == GoalState::active) {
            options.push_back({goal.id, goal.title});
        }
    }
    return options;
}

std::string SlayerAdvisorContent::fromGoalLabel(const std::optional<PlayerGoal>& goal) {
    // Shows what the goal alone suggests, so a manual choice does not alter this label.
    return "From goal \u00B7 " + std::string(rawValue(SlayerAdvisor::dimension(goal)));
}

std::vector<SlayerGoalDimension> SlayerAdvisorContent::dimensions() {
    return {SlayerGoalDimension::xp, SlayerGoalDimension::gp, SlayerGoalDimension::bossing, SlayerGoalDimension::afk};
}

SlayerGoalDimension SlayerAdvisorContent::effectiveDimension(const SlayerAdvisorChoices& choices,
                                                             const std::optional<PlayerGoal>& goal) {
    // A manual dimension overrides the goal's wording; without one, and without a goal, the result
    // is xp.
    return choices.manualDimension.value_or(SlayerAdvisor::dimension(goal));
}

std::vector<SlayerTaskRecommendation> SlayerAdvisorContent::recommendations(
    const std::vector<GameSlayerTask>& tasks, const std::vector<PlayerGoal>& goals,
    const std::optional<HiscoreSnapshot>& snapshot, const SlayerAdvisorChoices& choices) {
    const auto goal = selectedGoal(goals, choices.selectedGoalID);
    // An unknown level becomes the largest 64-bit value, so the level check in rank, `slayerLevel
    // < task.slayerLevel`, cannot be true. Using 0 instead would drop each task with a requirement
    // above 0.
    const auto level = slayerLevel(snapshot).value_or(std::numeric_limits<std::int64_t>::max());
    return SlayerAdvisor::rank(tasks, choices.masterSlug, level, effectiveDimension(choices, goal));
}

std::string SlayerAdvisorContent::requirementLine(const SlayerTaskRecommendation& recommendation) {
    return "Requires Slayer " + std::to_string(recommendation.task.slayerLevel) + " \u00B7 task weight " +
           std::to_string(recommendation.assignmentWeight);
}

}  // namespace orvane
