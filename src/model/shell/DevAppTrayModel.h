#pragma once

#include "features/tray/TrayModel.h"

namespace orvane {

class DevAppModel;

// The tray item's view of the application model.
class DevAppTrayModel final : public TrayModel {
public:
    explicit DevAppTrayModel(DevAppModel& model) : model_(model) {}

    bool isMenuBarExtraEnabled() const override;
    std::vector<GrowTimer> activeGrowTimers() const override;
    std::vector<PlayerRoutine> dueRoutines() const override;

private:
    DevAppModel& model_;
};

}  // namespace orvane
