/*
 * Feeds the mini panel from the application model. Getters return copies of the current lists, and
 * a change in an observed list is passed on as one signal without a payload, after which the panel
 * reads again.
 */
#include "model/shell/DevAppMiniPanelModel.h"

#include "model/DevAppModel.h"

namespace orvane {

DevAppMiniPanelModel::DevAppMiniPanelModel(DevAppModel& model) : model_(model) {
    // The generic parameter lets one lambda serve four value types; it captures this, so the
    // object must stay in place while connected.
    const auto forward = [this](const auto&) { sourcesChanged_.emit(); };
    connections_.push_back(model_.routines.observe(forward));
    connections_.push_back(model_.growTimers.observe(forward));
    connections_.push_back(model_.notes.observe(forward));
    connections_.push_back(model_.pinnedNotesOrder.observe(forward));
}

std::vector<PlayerRoutine> DevAppMiniPanelModel::routines() const { return model_.routines(); }

std::vector<GrowTimer> DevAppMiniPanelModel::growTimers() const { return model_.growTimers(); }

std::vector<PlayerNote> DevAppMiniPanelModel::notes() const { return model_.notes(); }

std::vector<std::string> DevAppMiniPanelModel::pinnedNotesOrder() const { return model_.pinnedNotesOrder(); }

void DevAppMiniPanelModel::toggleRoutineStep(const std::string& routineID, const std::string& stepID) {
    // Nothing is returned here; a changed routine list comes back through the signal.
    startDetached(model_.toggleRoutineStep(routineID, stepID));
}

}  // namespace orvane
