/*
 * Builds the diaries section in two steps: regions groups the diaries for the list, and card
 * gathers one diary's tasks, its whole-diary fact and its progress. taskIsComplete and
 * taskBadgeFact then read that card, so a whole-diary completion carries over to the tasks in the
 * count and in the badges alike.
 */
#include "features/codex/CodexDiariesContent.h"

#include <algorithm>
#include <cctype>

#include "features/codex/CodexQuestsContent.h"
#include "foundation/LocalizedNameOrder.h"

namespace orvane {

std::vector<CodexDiaryRegion> CodexDiariesContent::regions(const std::vector<GameDiary>& diaries,
                                                           const std::optional<std::string>& localeName) {
    std::vector<CodexDiaryRegion> grouped;
    for (const auto& diary : diaries) {
        // Groups stay in order of first appearance, which the stable sort below keeps for regions
        // that compare equal.
        auto found = std::find_if(grouped.begin(), grouped.end(),
                                  [&](const CodexDiaryRegion& group) { return group.region == diary.region; });
        if (found == grouped.end()) {
            grouped.push_back({diary.region, {}});
            found = std::prev(grouped.end());
        }
        found->diaries.push_back(diary);
    }
    const LocalizedNameOrder order(localeName);
    std::stable_sort(grouped.begin(), grouped.end(), [&](const CodexDiaryRegion& a, const CodexDiaryRegion& b) {
        return order.less(a.region, b.region);
    });
    for (auto& group : grouped) {
        std::stable_sort(group.diaries.begin(), group.diaries.end(),
                         [](const GameDiary& a, const GameDiary& b) { return a.tier < b.tier; });
    }
    return grouped;
}

CodexDiaryCard CodexDiariesContent::card(const GameDiary& diary, const std::vector<GameDiaryTask>& allTasks,
                                         const std::map<std::string, ResolvedFact>& taskFacts,
                                         const std::map<std::string, ResolvedFact>& diaryFacts) {
    CodexDiaryCard card;
    std::string tier(rawValue(diary.tier));
    if (!tier.empty()) {
        tier[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(tier[0])));
    }
    card.title = tier + " · " + diary.region;
    for (const auto& task : allTasks) {
        if (task.diarySlug == diary.slug) {
            card.tasks.push_back(task);
        }
    }
    std::stable_sort(card.tasks.begin(), card.tasks.end(),
                     [](const GameDiaryTask& a, const GameDiaryTask& b) { return a.sort < b.sort; });
    // Must come before the count below, because taskIsComplete reads diaryCompletion from the
    // card. The at call throws for a missing slug, so it stays behind this check.
    if (CodexQuestsContent::isComplete(diaryFacts, diary.slug)) {
        card.diaryCompletion = diaryFacts.at(diary.slug);
    }
    for (const auto& task : card.tasks) {
        if (taskIsComplete(card, taskFacts, task.id)) {
            ++card.done;
        }
    }
    const auto total = static_cast<std::int64_t>(card.tasks.size());
    // A diary without tasks shows 0 instead of dividing by zero; 1 of 3 done gives about 0.33.
    card.progress = total == 0 ? 0.0 : static_cast<double>(card.done) / static_cast<double>(total);
    card.progressLabel = std::to_string(card.done) + "/" + std::to_string(total) + " tasks";
    return card;
}

bool CodexDiariesContent::taskIsComplete(const CodexDiaryCard& card,
                                         const std::map<std::string, ResolvedFact>& taskFacts,
                                         const std::string& taskID) {
    return card.diaryCompletion || CodexQuestsContent::isComplete(taskFacts, taskID);
}

std::optional<ResolvedFact> CodexDiariesContent::taskBadgeFact(const CodexDiaryCard& card,
                                                               const std::map<std::string, ResolvedFact>& taskFacts,
                                                               const std::string& taskID) {
    const auto own = taskFacts.find(taskID);
    // A task's own fact wins when it says true, or when no diary completion overrules it. A
    // recorded false under a finished diary gives way to the diary's fact, so the badge agrees
    // with taskIsComplete.
    if (own != taskFacts.end() && (own->second.observation.valueJSON == "true" || !card.diaryCompletion)) {
        return own->second;
    }
    // Also reached by a task with no fact of its own; if the diary is not complete either, this is
    // nullopt.
    return card.diaryCompletion;
}

}  // namespace orvane
