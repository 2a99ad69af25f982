/*
 * Turns a list of practice results into the ready-made texts, points and bars of a history panel.
 * The results are first narrowed to the chosen scenario, and the header, accuracy, streaks and
 * latencies all come from that narrower list, while the filter options come from the full one.
 * When the results change, selectionAfter should settle the choice before make is called, so that
 * a vanished scenario does not leave the panel filtered to nothing.
 */
#include "features/practice/TrainerHistoryContent.h"

#include <algorithm>

#include <fmt/format.h>

#include "features/practice/PracticeHistoryLogic.h"

namespace orvane {

TrainerHistoryContent TrainerHistoryContent::make(const std::vector<SimResult>& results,
                                                  const std::map<std::string, std::string>& catalogTitles,
                                                  const std::string& selectedScenarioSlug) {
    TrainerHistoryContent content;
    content.shown = !results.empty();
    // Without results the other fields keep their empty defaults.
    if (!content.shown) {
        return content;
    }
    const auto shownResults = PracticeHistoryLogic::filtered(results, selectedScenarioSlug);
    content.headerDetail = "Last " + std::to_string(shownResults.size());
    if (!selectedScenarioSlug.empty()) {
        content.headerDetail += " \u00B7 " + PracticeHistoryLogic::displayTitle(selectedScenarioSlug, catalogTitles);
    }
    // Taken from all results, not the shown ones; otherwise choosing a scenario would shrink the
    // list to one and remove the filter itself.
    const auto slugs = PracticeHistoryLogic::scenarioSlugs(results);
    if (slugs.size() >= 2) {
        content.filterOptions.push_back({"", allScenariosLabel});
        for (const auto& slug : slugs) {
            content.filterOptions.push_back({slug, PracticeHistoryLogic::displayTitle(slug, catalogTitles)});
        }
    }
    // Walks backwards because the points go oldest first, which relies on the results arriving
    // newest first. Accuracy is a fraction, so 0.85 becomes 85.
    for (auto it = shownResults.rbegin(); it != shownResults.rend(); ++it) {
        content.accuracy.push_back({it->recordedAt(), it->accuracy() * 100.0});
    }
    const auto streaks = PracticeHistoryLogic::streakSummary(shownResults);
    // With no summary to show, streaks stays absent instead of holding zeros.
    if (streaks.resultCount > 0 && streaks.best != 0) {
        content.streaks = streaks;
    }
    const auto latencies = PracticeHistoryLogic::switchLatenciesMs(shownResults);
    content.latencyBars = PracticeHistoryLogic::latencyDistribution(
        latencies, PracticeHistoryLogic::latencyBucketWidthMs, PracticeHistoryLogic::latencyMaxBoundMs);
    // Counts single latencies, not bars, and is set even when there are none.
    content.latencyCaption = fmt::format("{} switches \u00B7 green \u2264100 ms", latencies.size());
    return content;
}

// An empty slug already means all scenarios, so it passes through without a search.
std::string TrainerHistoryContent::selectionAfter(const std::string& selectedScenarioSlug,
                                                  const std::vector<SimResult>& results) {
    if (selectedScenarioSlug.empty()) {
        return selectedScenarioSlug;
    }
    const bool present = std::any_of(results.begin(), results.end(), [&](const SimResult& result) {
        return result.scenarioSlug() == selectedScenarioSlug;
    });
    return present ? selectedScenarioSlug : std::string();
}

std::string TrainerHistoryContent::averageText(double averageBest) { return fmt::format("{:.1f}", averageBest); }

}  // namespace orvane
