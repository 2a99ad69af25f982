/*
 * Declares the mini panel's adapter, which returns lists by value and merges the changes of
 * several sources into one signal.
 */
#pragma once

#include <vector>

#include "features/minipanel/MiniPanelModel.h"

namespace orvane {

class DevAppModel;

// The mini panel's view of the application model.
class DevAppMiniPanelModel final : public MiniPanelModel {
public:
    explicit DevAppMiniPanelModel(DevAppModel& model);

    std::vector<PlayerRoutine> routines() const override;
    std::vector<GrowTimer> growTimers() const override;
    std::vector<PlayerNote> notes() const override;
    std::vector<std::string> pinnedNotesOrder() const override;
    void toggleRoutineStep(const std::string& routineID, const std::string& stepID) override;
    Signal<>& miniPanelSourcesChanged() override { return sourcesChanged_; }

private:
    // Not owned, and must outlive this object.
    DevAppModel& model_;
    Signal<> sourcesChanged_;
    // Declared after sourcesChanged_ and so destroyed before it, since the handlers emit that
    // signal.
    std::vector<SignalConnection> connections_;
};

}  // namespace orvane
