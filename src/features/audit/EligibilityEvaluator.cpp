/*
 * Goes through quest points, skills and quests, adding a line for each known shortfall and setting
 * a flag where the player's state is not known. A shortfall outweighs the flag, so the result is
 * unknown only when nothing is known to be missing.
 */
#include "features/audit/EligibilityEvaluator.h"

#include <algorithm>
#include <vector>

namespace orvane {

EligibilityState EligibilityEvaluator::evaluate(const ContentRequirements& requirements,
                                                const std::optional<std::map<std::string, std::int64_t>>& skillLevels,
                                                const std::set<std::string>& completedQuestSlugs,
                                                const std::set<std::string>& trackedQuestSlugs,
                                                std::optional<std::int64_t> questPoints) {
    // Skill requirements without any levels end here, before quests are looked at. The skill loop
    // below relies on this when it reads the levels without a test.
    if (!requirements.listed || (!requirements.skills.empty() && !skillLevels)) {
        return EligibilityState::unknown();
    }
    // Content listed with no requirements is open to everyone, even without a snapshot.
    if (requirements.skills.empty() && requirements.quests.empty() && !requirements.questPoints) {
        return EligibilityState::eligible();
    }
    std::vector<std::string> lines;
    bool undetermined = false;
    if (const auto required = requirements.questPoints; required && *required > 0) {
        if (!questPoints) {
            undetermined = true;
        } else if (*questPoints < *required) {
            lines.push_back("Quest points " + std::to_string(*required) + " (have " + std::to_string(*questPoints) +
                            ")");
        }
    }
    // std::map keeps skill names in character-code order.
    for (const auto& [skill, required] : requirements.skills) {
        // A skill absent from the levels is unknown, not level 1. A required 40 against a level of
        // 38 adds a line ending in "40 (have 38)".
        const auto found = skillLevels->find(skill);
        if (found == skillLevels->end()) {
            undetermined = true;
        } else if (found->second < required) {
            lines.push_back(skill + " " + std::to_string(required) + " (have " + std::to_string(found->second) + ")");
        }
    }
    // Sorting a copy gives the lines a fixed order by slug, whatever order the content lists them
    // in.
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

std::int64_t EligibilityEvaluator::questPointsEarned(const std::vector<GameQuest>& quests,
                                                     const std::set<std::string>& completedQuestSlugs) {
    std::int64_t earned = 0;
    // Completed slugs that match no quest in the list add nothing to the total.
    for (const auto& quest : quests) {
        if (completedQuestSlugs.contains(quest.slug)) {
            earned += quest.questPoints;
        }
    }
    return earned;
}

}  // namespace orvane
