/*
 * Judges a milestone by requiring all its skills, quests and facts together, and returns false at
 * the first one that is not met. Skill levels come from the snapshot, quests from the set of
 * completed slugs, and facts from one of two flag maps or the kill-count resolver, depending on
 * their kind.
 */
#include "features/goals/GoalTemplateEvaluator.h"

namespace orvane {

namespace {

// The first row with the name decides. Without a snapshot or a matching row the requirement holds
// just for levels below 1, so 0 passes and 1 fails.
bool skillMet(const HiscoreSnapshot* snapshot, const std::string& name, std::int64_t required) {
    if (snapshot) {
        for (const auto& skill : snapshot->skills) {
            if (skill.name == name) {
                return skill.level >= required;
            }
        }
    }
    return required < 1;
}

bool flagSet(const GoalTemplateEvaluator::Flags& flags, const std::string& slug) {
    const auto found = flags.find(slug);
    return found != flags.end() && found->second;
}

}  // namespace

bool GoalTemplateEvaluator::isComplete(const GameGoalTemplateMilestone& milestone, const HiscoreSnapshot* snapshot,
                                       const std::vector<GameBoss>& bosses,
                                       const BossKillCountResolver::SyncedCounts& bossKillCounts,
                                       const Flags& unlockOwnership, const Flags& collectionLogFacts,
                                       const std::set<std::string, std::less<>>& completedQuestSlugs) {
    const auto& requirements = milestone.requirements;
    if (requirements.manual) {
        return false;
    }
    for (const auto& [skill, level] : requirements.skills) {
        if (!skillMet(snapshot, skill, level)) {
            return false;
        }
    }
    for (const auto& quest : requirements.quests) {
        if (!completedQuestSlugs.contains(quest)) {
            return false;
        }
    }
    for (const auto& fact : requirements.facts) {
        // Starts as false, so a fact of an unknown kind fails the whole milestone.
        bool met = false;
        if (fact.kind == "item") {
            met = flagSet(collectionLogFacts, fact.slug);
        } else if (fact.kind == "unlock") {
            met = flagSet(unlockOwnership, fact.slug);
        } else if (fact.kind == "boss-kc") {
            // An unknown kill count is taken as 0 and an unstated requirement as 1, so a fact
            // without a count needs one kill.
            const auto kills = BossKillCountResolver::count(fact.slug, bosses, snapshot, bossKillCounts).value_or(0);
            met = kills >= fact.count.value_or(1);
        }
        if (!met) {
            return false;
        }
    }
    return !requirements.skills.empty() || !requirements.quests.empty() || !requirements.facts.empty();
}

}  // namespace orvane
