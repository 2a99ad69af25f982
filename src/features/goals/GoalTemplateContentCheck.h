#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "records/content/GameBoss.h"
#include "records/goals/GameGoalTemplate.h"

namespace orvane {

// Checks of authored goal templates that the evaluator relies on: milestones
// are matched by id alone, facts by exact kind, skills by exact hiscores name
// and kill counts by boss slug. Each problem names the template, the
// milestone and the offending value.
class GoalTemplateContentCheck {
public:
    // Milestone ids used by more than one milestone, across all templates.
    static std::vector<std::string> duplicateMilestoneIDs(const std::vector<GameGoalTemplate>& templates);

    // Every check; the "boss-kc" slugs only when `bosses` is given (they come
    // from the public game data, so an authored-only pack has none).
    static std::vector<std::string> problems(const std::vector<GameGoalTemplate>& templates,
                                             const std::set<std::string, std::less<>>& hiscoreSkillNames,
                                             const std::optional<std::vector<GameBoss>>& bosses);
};

}  // namespace orvane
