#include "features/practice/DrillScenarioCatalog.h"
#include "model/DevAppModel.h"

namespace orvane {

void DevAppModel::attachPracticeHub() {
    practiceHub_ = std::make_shared<PracticeTrainersModel>(context_.main, context_.worker,
                                                           DrillScenarioCatalog::all(nullptr), context_.clock);
    practiceReviews_ = practiceHub_;
    // Start-up publishes the open pack's scenarios only when it read some.
    practiceScenariosFollow_ =
        content_.drillScenarios.observe([this](const std::vector<DrillScenarioDefinition>& list) {
            if (!list.empty()) {
                practiceHub_->scenarios.setIfChanged(list);
            }
        });
}

}  // namespace orvane
