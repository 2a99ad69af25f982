#include "model/shell/DevAppTrayModel.h"

#include "features/minipanel/MiniPanelContent.h"
#include "model/DevAppModel.h"

namespace orvane {

bool DevAppTrayModel::isMenuBarExtraEnabled() const { return model_.isMenuBarExtraEnabled(); }

std::vector<GrowTimer> DevAppTrayModel::activeGrowTimers() const {
    return MiniPanelContent::activeTimers(model_.growTimers());
}

std::vector<PlayerRoutine> DevAppTrayModel::dueRoutines() const {
    std::vector<PlayerRoutine> due;
    for (const auto& routine : model_.routines()) {
        if (!routine.isArchived && routine.isDue()) {
            due.push_back(routine);
        }
    }
    return due;
}

}  // namespace orvane
