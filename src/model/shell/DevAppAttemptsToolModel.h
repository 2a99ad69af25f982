#pragma once

#include "features/attempts/AttemptsToolModel.h"

namespace orvane {

class DevAppModel;
class UserDefaults;

// The attempts tool's and the manual sheet's view of the application model.
// The Tools tab's section is written to `defaults`, the keys the tab follows.
class DevAppAttemptsToolModel final : public AttemptsToolModel {
public:
    DevAppAttemptsToolModel(DevAppModel& model, UserDefaults* defaults);

    AttemptTrendsModel& trends() override;
    std::optional<std::string> activeProfileID() const override;
    std::string rsn() const override;
    std::vector<DrillScenarioDefinition> drillScenarios() const override;
    Instant now() const override;
    Task<void> loadTrends(std::optional<std::string> encounterSlug) override;
    Task<void> loadAttemptDetail(std::string id) override;
    Task<std::optional<CombatAttempt>> acceptDeathAttemptSuggestion(
        DeathAttemptSuggestion suggestion, std::optional<std::string> reloadEncounterSlug) override;
    Task<ManualAttemptSaveResult> saveManualAttempt(ManualAttemptEntry entry,
                                                    std::optional<std::string> reloadEncounterSlug) override;
    void showPracticeTool() override;
    Signal<>& changed() override;

private:
    DevAppModel& model_;
    UserDefaults* defaults_;
};

}  // namespace orvane
