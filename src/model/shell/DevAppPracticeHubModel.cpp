/*
 * Backs the practice hub with the application model and its trainers model. Results and the
 * snapshot are returned as copies, and the loading methods return tasks to the caller.
 */
#include "model/shell/DevAppPracticeHubModel.h"

#include "model/DevAppModel.h"

namespace orvane {

// Both arguments are kept by reference and must outlive this object.
DevAppPracticeHubModel::DevAppPracticeHubModel(DevAppModel& model, UserDefaults& defaults)
    : model_(model), defaults_(defaults), trainerResults_(model) {}

PracticeTrainersModel& DevAppPracticeHubModel::practice() { return model_.practiceTrainersModel(); }

std::vector<SimResult> DevAppPracticeHubModel::simResults() const { return model_.simResults(); }

std::optional<std::string> DevAppPracticeHubModel::simResultsIssue() const { return model_.simResultsIssue(); }

std::optional<HiscoreSnapshot> DevAppPracticeHubModel::currentSnapshot() const { return model_.currentSnapshot(); }

Task<void> DevAppPracticeHubModel::loadSimResults() { return model_.loadSimResults(); }

Task<void> DevAppPracticeHubModel::loadWeaknessProfile() {
    // The trainers model receives the database, profile and mistake kinds with the call, so the
    // profile is the one active at this moment.
    return model_.practiceTrainersModel().loadWeaknessProfile(model_.playerDatabase(), model_.activeProfileID(),
                                                              model_.mistakeKinds());
}

// Emits the signal that changed() returns, so every listener of the application model hears it,
// not only the hub.
void DevAppPracticeHubModel::announceChange() { model_.objectWillChange.emit(); }

Signal<>& DevAppPracticeHubModel::changed() { return model_.objectWillChange; }

}  // namespace orvane
