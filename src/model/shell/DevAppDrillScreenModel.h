#pragma once

#include "features/practice/DrillScreenModel.h"

namespace orvane {

class DevAppModel;

// The drill screen's view of the application model: presets from the DPS
// calculator's model, saving through `saveDrillAndReview`.
class DevAppDrillScreenModel final : public DrillScreenModel {
public:
    explicit DevAppDrillScreenModel(DevAppModel& model);

    std::optional<std::string> activeProfileID() const override;
    std::vector<GameItem> items() const override;
    std::vector<GameItemStats> itemStats() const override;
    std::vector<DpsLoadoutPreset> presets() const override;
    Task<void> reloadPresets(std::optional<std::string> profileID) override;
    Task<std::optional<std::string>> saveDrillAndReview(SimResult result) override;
    Signal<>& changed() override { return changed_; }

private:
    DevAppModel& model_;
    Signal<> changed_;
    SignalConnection modelChanged_;
    SignalConnection presetsChanged_;
    SignalConnection itemsChanged_;
    SignalConnection itemStatsChanged_;
};

}  // namespace orvane
