/*
 * Answers searches, toggles and per-boss lookups from the model's own fields. Searches and toggles
 * first log their argument, so a caller can check what was asked. A toggle then writes its fact
 * map and only afterwards emits the change signal, so listeners read the new mark.
 */
#include "features/codex/PreviewCodexLibraryModel.h"

#include "features/teaching/TeachingSearch.h"
#include "records/facts/FactObservation.h"

namespace orvane {

namespace {

// A missing key or a value other than "true" counts as not done and becomes "true". The fact is
// built afresh, so whatever else the earlier one held is dropped.
void flipPreviewMark(std::map<std::string, ResolvedFact>& facts, const std::string& key) {
    const bool done = facts.contains(key) && facts[key].observation.valueJSON == "true";
    ResolvedFact fact;
    fact.observation.valueJSON = done ? "false" : "true";
    fact.observation.source = FactSource::manual;
    facts[key] = fact;
}

}  // namespace

Task<std::vector<GameSearchResult>> PreviewCodexLibraryModel::searchContent(std::string text, std::int64_t limit) {
    searches.push_back(text);
    std::vector<GameSearchResult> found;
    // Preset hits answer even a blank text, but the limit below still cuts them.
    if (hits) {
        found = *hits;
    } else if (text.find_first_not_of(' ') != std::string::npos) {
        const TeachingSearch search(text);
        for (const auto& item : itemList) {
            if (search.matches(item.name)) {
                found.push_back({"item", item.slug, item.name});
            }
        }
        for (const auto& boss : bossList) {
            if (search.matches(boss.name)) {
                found.push_back({"boss", boss.slug, boss.name});
            }
        }
    }
    // Limits below 1 must be caught before the cast to an unsigned size, where -1 would become a
    // huge number. Items were added before bosses, so a cut drops matched bosses first.
    if (limit < 1) {
        found.clear();
    } else if (static_cast<std::int64_t>(found.size()) > limit) {
        found.resize(static_cast<std::size_t>(limit));
    }
    // The answer is complete before the wait, so lists changed while the gate holds the search do
    // not alter it.
    if (searchGate != nullptr) {
        co_await resumeOn(*searchGate);
    }
    co_return found;
}

Task<void> PreviewCodexLibraryModel::toggleQuestCompleted(std::string slug) {
    toggledQuests.push_back(slug);
    flipPreviewMark(questFacts, slug);
    changed_.emit();
    co_return;
}

Task<void> PreviewCodexLibraryModel::toggleDiaryTaskCompleted(std::string id) {
    toggledTasks.push_back(id);
    flipPreviewMark(diaryFacts, id);
    changed_.emit();
    co_return;
}

std::vector<DryStreakInsight> PreviewCodexLibraryModel::dryStreakInsights(const GameBoss& boss) const {
    const auto found = insights.find(boss.slug);
    return found == insights.end() ? std::vector<DryStreakInsight>{} : found->second;
}

std::optional<BossReadinessAssessment> PreviewCodexLibraryModel::readiness(const GameBoss& boss) const {
    const auto found = assessments.find(boss.slug);
    return found == assessments.end() ? std::nullopt : std::optional<BossReadinessAssessment>(found->second);
}

}  // namespace orvane
