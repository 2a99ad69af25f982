#pragma once

#include <vector>

#include "records/routines/PlayerRoutine.h"
#include "records/timers/GrowTimer.h"

namespace orvane {

// What the tray item needs of the application model; read once a second.
class TrayModel {
public:
    virtual ~TrayModel() = default;

    // The player's setting for the tray item.
    virtual bool isMenuBarExtraEnabled() const = 0;
    // Running grow timers and due routines, in the model's order.
    virtual std::vector<GrowTimer> activeGrowTimers() const = 0;
    virtual std::vector<PlayerRoutine> dueRoutines() const = 0;
};

}  // namespace orvane
