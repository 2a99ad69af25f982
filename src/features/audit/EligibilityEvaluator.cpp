#include "features/audit/EligibilityEvaluator.h"

#include <algorithm>
#include <vector>

namespace orvane {

EligibilityState EligibilityEvaluator::evaluate(const ContentRequirements& requirements,
                                                const std::optional<std::map<std::string, std::int64_t>>& skillLevels,
                                                const std::set<std::string>& completedQuestSlugs,
                                                const std::set<std::string>& trackedQuestSlugs) {
    if (!requirements.skills.empty() && !skillLevels) {
        return EligibilityState::unknown();
    }
    if (requirements.skills.empty() && requirements.quests.empty()) {
        return EligibilityState::eligible();
    }
    std::vector<std::string> lines;
    bool undetermined = false;
    // std::map keeps skill names in character-code order.
    for (const auto& [skill, required] : requirements.skills) {
        const auto found = skillLevels->find(skill);
        if (found == skillLevels->end()) {
            undetermined = true;
        } else if (found->second < required) {
            lines.push_back(skill + " " + std::to_string(required) + " (have " + std::to_string(found->second) + ")");
        }
    }
    std::vector<std::string> quests = requirements.quests;
    std::sort(quests.begin(), quests.end());
    for (const auto& quest : quests) {
        if (completedQuestSlugs.contains(quest)) {
            continue;
        }
        if (trackedQuestSlugs.contains(quest)) {
            lines.push_back("Quest: " + quest);
        } else {
            undetermined = true;
        }
    }
    if (!lines.empty()) {
        return EligibilityState::missing(std::move(lines));
    }
    return undetermined ? EligibilityState::unknown() : EligibilityState::eligible();
}

}  // namespace orvane
