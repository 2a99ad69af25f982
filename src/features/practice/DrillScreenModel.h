#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/Signal.h"
#include "foundation/Task.h"
#include "records/content/GameItem.h"
#include "records/dps/DpsLoadoutPreset.h"
#include "records/dps/GameItemStats.h"
#include "sim/SimResult.h"

namespace orvane {

// What the drill screen reads of the application model and asks of it.
// Main thread only.
class DrillScreenModel {
public:
    virtual ~DrillScreenModel() = default;

    virtual std::optional<std::string> activeProfileID() const = 0;
    virtual std::vector<GameItem> items() const = 0;
    virtual std::vector<GameItemStats> itemStats() const = 0;
    // The active profile's loadout presets.
    virtual std::vector<DpsLoadoutPreset> presets() const = 0;
    virtual Task<void> reloadPresets(std::optional<std::string> profileID) = 0;
    // Stores the result for the active profile and has the practice hub
    // build its review; answers the player-facing reason when nothing was stored.
    virtual Task<std::optional<std::string>> saveDrillAndReview(SimResult result) = 0;

    // Anything above changed (the profile, the presets, the lists).
    virtual Signal<>& changed() = 0;
};

}  // namespace orvane
