/*
 * Answers the tray's questions straight from the application model, keeping no state, so two calls
 * may differ when the model has changed between them.
 */
#include "model/shell/DevAppTrayModel.h"

#include "model/DevAppModel.h"

namespace orvane {

bool DevAppTrayModel::isMenuBarExtraEnabled() const { return model_.preferences().isMenuBarExtraEnabled(); }

std::vector<GrowTimer> DevAppTrayModel::activeGrowTimers() const { return model_.activeGrowTimers(); }

std::vector<PlayerRoutine> DevAppTrayModel::dueRoutines() const { return model_.dueRoutines(); }

}  // namespace orvane
