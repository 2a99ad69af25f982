/*
 * Loads the built-in drill scenarios into a practice hub, then lets each filled scenario list from
 * the content model replace them and clear the load issue.
 */
#include "features/practice/DrillScenarioCatalog.h"
#include "model/DevAppModel.h"

namespace orvane {

void DevAppModel::attachPracticeHub() {
    auto catalogue = DrillScenarioCatalog::load(nullptr);
    practiceHub_ = std::make_shared<PracticeTrainersModel>(context_.main, context_.worker,
                                                           std::move(catalogue.scenarios), context_.clock);
    practiceHub_->scenariosIssue.set(std::move(catalogue.failure));
    // Both members share ownership of one hub, so either way in reaches the same state.
    practiceReviews_ = practiceHub_;
    // Start-up publishes the open pack's scenarios only when it read some.
    practiceScenariosFollow_ =
        content_.drillScenarios.observe([this](const std::vector<DrillScenarioDefinition>& list) {
            // An empty list is skipped, so the scenarios already held stay in place.
            if (!list.empty()) {
                practiceHub_->scenarios.setIfChanged(list);
                practiceHub_->scenariosIssue.setIfChanged(std::nullopt);
            }
        });
}

}  // namespace orvane
