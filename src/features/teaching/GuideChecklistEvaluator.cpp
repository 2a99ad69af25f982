/*
 * Judges one checklist item in three stages: skills, quests, items. The first two return nothing
 * when they raise no objection, which hands the item to the next stage; the item stage always
 * gives an answer. Missing captures count only where the item requires something, so an item
 * without requirements is met even with no data at all.
 */
#include "features/teaching/GuideChecklistEvaluator.h"

#include <algorithm>
#include <vector>

namespace orvane {

namespace {

// Nothing is returned both when no skill is required and when every level is reached.
std::optional<GuideChecklistState> skillsStage(const std::map<std::string, std::int64_t>& required,
                                               const std::optional<std::map<std::string, std::int64_t>>& levels) {
    if (required.empty()) {
        return std::nullopt;
    }
    if (!levels) {
        return GuideChecklistState::unknown("No hiscores snapshot");
    }
    std::vector<std::string> shortfalls;
    for (const auto& [skill, level] : required) {
        const auto found = levels->find(skill);
        // A skill absent from the snapshot counts as level 0, so it falls short of any positive
        // requirement.
        const std::int64_t have = found == levels->end() ? 0 : found->second;
        if (have < level) {
            shortfalls.push_back(skill + " " + std::to_string(level));
        }
    }
    if (shortfalls.empty()) {
        return std::nullopt;
    }
    // Plain code-point order, so the text never depends on the user's locale.
    std::sort(shortfalls.begin(), shortfalls.end());
    // With mining 60 and attack 70 required against levels 55 and 70, only mining falls short and
    // the text is "Needs mining 60".
    std::string text = "Needs ";
    for (std::size_t i = 0; i < shortfalls.size(); ++i) {
        text += (i == 0 ? "" : ", ") + shortfalls[i];
    }
    return GuideChecklistState::unmet(std::move(text));
}

std::optional<GuideChecklistState> questsStage(const std::vector<std::string>& required,
                                               const std::set<std::string>& completed,
                                               const std::set<std::string>& tracked) {
    bool anyMissing = false;
    for (const auto& quest : required) {
        if (completed.contains(quest)) {
            continue;
        }
        // An untracked quest outweighs one known to be incomplete, so the loop keeps going after a
        // miss. If the first quest is tracked but unfinished and the second untracked, the answer
        // is unknown, not unmet.
        if (!tracked.contains(quest)) {
            return GuideChecklistState::unknown("Quest completion not captured");
        }
        anyMissing = true;
    }
    return anyMissing ? std::optional(GuideChecklistState::unmet("Required quest incomplete")) : std::nullopt;
}

// The slugs are alternatives: owning one of them is enough.
GuideChecklistState itemsStage(const std::vector<std::string>& alternatives,
                               const std::optional<std::set<std::string>>& owned) {
    if (alternatives.empty()) {
        return GuideChecklistState::met();
    }
    if (!owned) {
        return GuideChecklistState::unknown("No gear or bank capture");
    }
    const bool ownsOne = std::any_of(alternatives.begin(), alternatives.end(),
                                     [&](const std::string& slug) { return owned->contains(slug); });
    return ownsOne ? GuideChecklistState::met() : GuideChecklistState::unmet("No matching item captured");
}

}  // namespace

GuideChecklistState GuideChecklistEvaluator::evaluate(
    const GameGuideChecklistItem& item, const std::optional<std::map<std::string, std::int64_t>>& skillLevels,
    const std::set<std::string>& completedQuests, const std::set<std::string>& trackedQuests,
    const std::optional<std::set<std::string>>& ownedItemSlugs) {
    // A skill shortfall or missing snapshot ends the evaluation here, so quests and items are not
    // looked at.
    if (auto skills = skillsStage(item.skills, skillLevels)) {
        return *std::move(skills);
    }
    if (auto quests = questsStage(item.quests, completedQuests, trackedQuests)) {
        return *std::move(quests);
    }
    return itemsStage(item.itemSlugs, ownedItemSlugs);
}

}  // namespace orvane
