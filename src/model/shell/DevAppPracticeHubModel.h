/*
 * Declares the practice hub's adapter, which joins the application model, the user defaults and a
 * trainer result store of its own. It needs no connections, because changed() hands out the
 * application model's signal directly.
 */
#pragma once

#include "features/practice/PracticeHubModel.h"
#include "model/shell/DevAppTrainerResultStore.h"

namespace orvane {

class DevAppModel;

// The practice hub page's view of the application model.
class DevAppPracticeHubModel final : public PracticeHubModel {
public:
    DevAppPracticeHubModel(DevAppModel& model, UserDefaults& defaults);

    PracticeTrainersModel& practice() override;
    std::vector<SimResult> simResults() const override;
    std::optional<std::string> simResultsIssue() const override;
    std::optional<HiscoreSnapshot> currentSnapshot() const override;
    UserDefaults& userDefaults() override { return defaults_; }
    TrainerResultStore& trainerResults() override { return trainerResults_; }
    Task<void> loadSimResults() override;
    Task<void> loadWeaknessProfile() override;
    void announceChange() override;
    Signal<>& changed() override;

private:
    DevAppModel& model_;
    // Not owned; the hub gets this same object through userDefaults().
    UserDefaults& defaults_;
    // Owned here, so a reference from trainerResults() ends with this object.
    DevAppTrainerResultStore trainerResults_;
};

}  // namespace orvane
