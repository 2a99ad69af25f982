#pragma once

#include <string>
#include <vector>

#include "foundation/Signal.h"
#include "records/notes/PlayerNote.h"
#include "records/routines/PlayerRoutine.h"
#include "records/timers/GrowTimer.h"

namespace orvane {

// What the mini panel needs of the application model.
class MiniPanelModel {
public:
    virtual ~MiniPanelModel() = default;

    // The active profile's routines, in the model's order.
    virtual std::vector<PlayerRoutine> routines() const = 0;
    // The active profile's grow timers, dismissed ones included.
    virtual std::vector<GrowTimer> growTimers() const = 0;
    // All notes and the saved order of the pinned ones.
    virtual std::vector<PlayerNote> notes() const = 0;
    virtual std::vector<std::string> pinnedNotesOrder() const = 0;
    // Ticks an open step or unticks a done one; returns at once.
    virtual void toggleRoutineStep(const std::string& routineID, const std::string& stepID) = 0;
    // Emitted whenever any of the lists above changes.
    virtual Signal<>& miniPanelSourcesChanged() = 0;
};

}  // namespace orvane
