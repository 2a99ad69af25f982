/*
 * Decides which quests the list shows, how completion is counted and what a key press does to the
 * selection. Completion comes from a map of facts looked up by quest slug, and the eligibility
 * filter turns that map into sets and a point total for the evaluator. Nothing is stored between
 * calls: the key handling takes the selection and the shown list, and returns the new selection
 * and the slug to toggle for the caller to apply.
 */
#include "features/codex/CodexQuestsContent.h"

#include <algorithm>

#include "features/audit/EligibilityEvaluator.h"
#include "features/teaching/TeachingSearch.h"

namespace orvane {

// A key without a fact counts as incomplete, just like a fact with another value.
bool CodexQuestsContent::isComplete(const Facts& facts, const std::string& key) {
    const auto found = facts.find(key);
    return found != facts.end() && found->second.observation.valueJSON == "true";
}

// Repeats the test of `isComplete` over the whole map, so the two must change together.
std::set<std::string> CodexQuestsContent::completedSlugs(const Facts& facts) {
    std::set<std::string> done;
    for (const auto& [key, fact] : facts) {
        if (fact.observation.valueJSON == "true") {
            done.insert(key);
        }
    }
    return done;
}

std::vector<GameQuest> CodexQuestsContent::filteredQuests(
    const std::vector<GameQuest>& quests, const std::string& filter, bool eligibleOnly, const Facts& facts,
    const std::optional<std::map<std::string, std::int64_t>>& skillLevels) {
    const TeachingSearch search(filter);
    std::set<std::string> completed;
    std::set<std::string> tracked;
    // The sets are read only under `eligibleOnly`, so a plain text filter skips building them.
    // `tracked` takes every key whatever its value: a fact reading "false" is in `tracked` but not
    // in `completed`.
    if (eligibleOnly) {
        completed = completedSlugs(facts);
        for (const auto& entry : facts) {
            tracked.insert(entry.first);
        }
    }
    // Summed from the full `quests` list, so typing a filter text doesn't change the points
    // eligibility is judged by.
    const std::int64_t earned = eligibleOnly ? EligibilityEvaluator::questPointsEarned(quests, completed) : 0;
    std::vector<GameQuest> shown;
    for (const auto& quest : quests) {
        if (!search.isEmpty() && !search.matches(quest.name) && !search.matches(quest.slug)) {
            continue;
        }
        if (eligibleOnly) {
            if (completed.contains(quest.slug)) {
                continue;
            }
            const auto state = EligibilityEvaluator::evaluate(quest.requirements, skillLevels, completed, tracked, earned);
            if (state.kind != EligibilityState::Kind::eligible) {
                continue;
            }
        }
        shown.push_back(quest);
    }
    return shown;
}

// Counts quests, not facts: a "true" fact whose slug no quest carries adds nothing, which keeps
// the count within the total in `headerText`.
std::int64_t CodexQuestsContent::completedQuestCount(const std::vector<GameQuest>& quests, const Facts& facts) {
    return std::count_if(quests.begin(), quests.end(),
                         [&](const GameQuest& quest) { return isComplete(facts, quest.slug); });
}

std::string CodexQuestsContent::headerText(const std::vector<GameQuest>& quests, const Facts& facts) {
    return "Quests " + std::to_string(completedQuestCount(quests, facts)) + "/" + std::to_string(quests.size());
}

// A members quest of 2 points without a difficulty gives "2 QP · Members", with no separator in
// front.
std::string CodexQuestsContent::subtitle(const GameQuest& quest) {
    std::string text;
    if (quest.difficulty) {
        text = *quest.difficulty + " · ";
    }
    text += std::to_string(quest.questPoints) + " QP";
    if (quest.members) {
        text += " · Members";
    }
    return text;
}

std::string CodexQuestsContent::emptyMessage(bool eligibleOnly) {
    return eligibleOnly ? "No eligible quests right now. Turn off the filter or enter more progress."
                        : "Try a different filter.";
}

CodexQuestKeyOutcome CodexQuestsContent::handleKey(CodexQuestKey key, std::int64_t selectedIndex,
                                                   const std::vector<GameQuest>& shown) {
    const auto count = static_cast<std::int64_t>(shown.size());
    CodexQuestKeyOutcome outcome{false, selectedIndex, std::nullopt};
    if (count == 0) {
        return outcome;
    }
    switch (key) {
        case CodexQuestKey::up:
            outcome.handled = true;
            // At index 0 the selection stays put, yet the key still counts as handled.
            outcome.selectedIndex = std::max<std::int64_t>(selectedIndex - 1, 0);
            break;
        case CodexQuestKey::down:
            outcome.handled = true;
            outcome.selectedIndex = std::min<std::int64_t>(selectedIndex + 1, count - 1);
            break;
        case CodexQuestKey::space:
            // Checked before the cast, since -1 as a `size_t` would index far past the end;
            // outside the list the key stays unhandled.
            if (selectedIndex >= 0 && selectedIndex < count) {
                outcome.handled = true;
                outcome.toggledSlug = shown[static_cast<std::size_t>(selectedIndex)].slug;
            }
            break;
    }
    return outcome;
}

// Index 7 in a list of 3 becomes 2, and an empty list gives 0 rather than -1. Only the upper end
// is pulled back, so a negative index is returned as it came.
std::int64_t CodexQuestsContent::clampedSelection(std::int64_t selectedIndex, std::int64_t count) {
    if (selectedIndex >= count) {
        return std::max<std::int64_t>(count - 1, 0);
    }
    return selectedIndex;
}

}  // namespace orvane
