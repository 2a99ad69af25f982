#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "features/hiscores/PrayerDrainChoice.h"
#include "features/hiscores/PrayerDrainPanelText.h"
#include "features/hiscores/PrayerDrainResult.h"
#include "records/dps/DpsLoadoutPreset.h"
#include "records/dps/GameItemStats.h"
#include "records/hiscores/HiscoreSnapshot.h"

namespace orvane {

// The prayer-drain tool's typed state and what it reads as. Fresh for every
// showing of the screen; nothing is stored.
class PrayerDrainForm {
public:
    std::set<std::string> selectedPrayerIDs{"piety"};
    std::string prayerBonusText = "0";
    std::string prayerPointsText = "99";
    std::string prayerLevelText = "99";
    std::string durationMinutesText = "30";
    // Empty: manual bonus.
    std::string selectedPresetID;

    // Catalogue order, whatever order they were ticked in.
    std::vector<PrayerDrainChoice> selectedPrayers() const;
    std::int64_t prayerBonus() const;
    std::int64_t prayerPoints() const;
    std::int64_t prayerLevel() const;
    double durationSeconds() const;

    PrayerDrainResult result() const;
    PrayerDrainPanelText panelText() const;

    // Both level and points from the snapshot's "Prayer" skill; false (and
    // nothing changed) without one.
    bool prefillFromHiscores(const std::optional<HiscoreSnapshot>& snapshot);
    // The preset's summed prayer bonus, and its Prayer level when it has one;
    // false (and nothing changed) for an id no preset has.
    bool applyPreset(const std::string& presetID, const std::vector<DpsLoadoutPreset>& presets,
                     const std::vector<GameItemStats>& itemStats);

    // "Piety (24)"
    static std::string checkboxLabel(const PrayerDrainChoice& prayer);
    // The manual choice (empty) first, then every preset id in order.
    static std::vector<std::string> presetOptions(const std::vector<DpsLoadoutPreset>& presets);
    // "Manual bonus", the preset's name, or the id itself for a preset gone.
    static std::string presetOptionLabel(const std::string& id, const std::vector<DpsLoadoutPreset>& presets);
};

}  // namespace orvane
