#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "foundation/Instant.h"
#include "foundation/Published.h"
#include "foundation/Task.h"
#include "records/content/XPTableEntry.h"
#include "records/dps/DpsLoadoutPreset.h"
#include "records/dps/GameItemStats.h"
#include "records/hiscores/GameTrainingMethod.h"
#include "records/hiscores/HiscoreSnapshot.h"

namespace orvane {

// What the prayer-drain and XP-to-target tools read of the application model.
// Main thread only.
class SkillToolsModel {
public:
    virtual ~SkillToolsModel() = default;

    virtual Published<std::optional<HiscoreSnapshot>>& currentSnapshot() = 0;
    virtual Published<std::vector<GameItemStats>>& itemStats() = 0;
    virtual Published<std::vector<GameTrainingMethod>>& trainingMethods() = 0;
    virtual Published<std::vector<XPTableEntry>>& xpTable() = 0;
    virtual std::optional<Instant> contentGeneratedAt() const = 0;
    virtual Instant now() const = 0;

    // Quests known complete, and every quest whose completion is known either way.
    virtual std::set<std::string> completedQuestSlugs() const = 0;
    virtual std::set<std::string> trackedQuestSlugs() const = 0;

    // The active profile's saved DPS loadouts; a reload never throws.
    virtual std::optional<std::string> activeProfileID() const = 0;
    virtual Published<std::vector<DpsLoadoutPreset>>& presets() = 0;
    virtual Task<void> reloadPresets(std::optional<std::string> profileID) = 0;
};

}  // namespace orvane
