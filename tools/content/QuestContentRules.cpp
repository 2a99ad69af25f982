/*
 * Checks a pack's quests as a whole and describes each breach in a sentence instead of throwing,
 * so one run reports them all. A first pass gathers the slugs, because a quest may require one
 * that comes later in the list; the second judges each quest against them. An empty list gives no
 * problems.
 */
#include "QuestContentRules.h"

#include <set>

#include "features/audit/EligibilityEvaluator.h"

namespace orvane::contentbuild {

const std::vector<std::string>& QuestContentRules::activityPrerequisites() {
    static const std::vector<std::string> activities{"architectural-alliance", "barbarian-farming",
                                                     "barbarian-firemaking",   "barbarian-fishing",
                                                     "barbarian-herblore",     "barbarian-smithing"};
    return activities;
}

std::vector<std::string> QuestContentRules::problems(const std::vector<GameQuest>& quests) {
    std::vector<std::string> found;
    // Starting with the activities lets them pass the prerequisite check below although no quest
    // has their slug.
    std::set<std::string> slugs(activityPrerequisites().begin(), activityPrerequisites().end());
    bool anyQuestPointMinimum = false;
    for (const auto& quest : quests) {
        slugs.insert(quest.slug);
        anyQuestPointMinimum = anyQuestPointMinimum || quest.requirements.questPoints.has_value();
    }
    const std::map<std::string, std::int64_t> noLevels;
    for (const auto& quest : quests) {
        const bool demanding = quest.difficulty == "Master" || quest.difficulty == "Grandmaster";
        // Evaluated as a new account with nothing achieved; being eligible even so means the
        // requirements are missing. The difficulty dereferenced below is present, since it has
        // just matched a name.
        if (demanding && EligibilityEvaluator::evaluate(quest.requirements, noLevels, {}, slugs, 0).kind ==
                             EligibilityState::Kind::eligible) {
            found.push_back("Quest " + quest.slug + ": a " + *quest.difficulty +
                            " quest a new account could start (no requirements listed)");
        }
        for (const auto& prerequisite : quest.requirements.quests) {
            if (!slugs.contains(prerequisite)) {
                found.push_back("Quest " + quest.slug + ": requires " + prerequisite + ", which is not a quest");
            }
        }
    }
    if (!quests.empty() && !anyQuestPointMinimum) {
        found.emplace_back("No quest carries a quest-point minimum");
    }
    return found;
}

}  // namespace orvane::contentbuild
