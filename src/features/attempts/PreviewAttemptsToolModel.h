#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/attempts/AttemptTrendsModel.h"
#include "features/attempts/AttemptsToolModel.h"
#include "foundation/ManualExecutor.h"

namespace orvane {

// The attempts tool over plain lists, for the gallery and the benchmark: a
// load publishes the attempts of the chosen encounter at once, a detail load
// the stored detail, and a manual save appends the attempt.
class PreviewAttemptsToolModel final : public AttemptsToolModel {
public:
    PreviewAttemptsToolModel(EncounterCatalog catalog, std::vector<AttemptDetail> details, Instant now);

    // Attempts of the Inferno and the Colosseum, with splits, damage,
    // supplies, death hits and prayer impacts, the newest an hour before `now`.
    static std::vector<AttemptDetail> sampleDetails(Instant now, int count);

    AttemptTrendsModel& trends() override { return trends_; }
    std::optional<std::string> activeProfileID() const override { return std::string("preview"); }
    std::string rsn() const override { return "Iron Orvane"; }
    std::vector<DrillScenarioDefinition> drillScenarios() const override { return {}; }
    Instant now() const override { return now_; }
    Task<void> loadTrends(std::optional<std::string> encounterSlug) override;
    Task<void> loadAttemptDetail(std::string id) override;
    Task<std::optional<CombatAttempt>> acceptDeathAttemptSuggestion(
        DeathAttemptSuggestion suggestion, std::optional<std::string> reloadEncounterSlug) override;
    Task<ManualAttemptSaveResult> saveManualAttempt(ManualAttemptEntry entry,
                                                    std::optional<std::string> reloadEncounterSlug) override;
    void showPracticeTool() override { ++practiceRequests; }
    Signal<>& changed() override { return changed_; }

    // Publishes the lists of one encounter (none: all) as a load would.
    void publish(const std::optional<std::string>& encounterSlug);

    int practiceRequests = 0;

private:
    ManualExecutor idle_;
    AttemptTrendsModel trends_;
    std::vector<AttemptDetail> details_;
    Instant now_;
    Signal<> changed_;
};

}  // namespace orvane
