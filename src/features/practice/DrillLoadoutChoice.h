#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "records/content/GameItem.h"
#include "records/dps/DpsLoadoutPreset.h"
#include "records/dps/GameItemStats.h"

namespace orvane {

// The drill screen's loadout row: which saved preset the drill wears, the
// dropdown's options and labels, the prayer bonus the preset gives and the
// gear its avatar wears. "" is the default kit.
class DrillLoadoutChoice {
public:
    static constexpr const char* defaultKitLabel = "Default kit (0 prayer bonus)";

    // The first entry of a repeated id wins.
    static std::map<std::int64_t, GameItemStats> itemStatsByID(const std::vector<GameItemStats>& stats);
    static std::map<std::int64_t, GameItem> itemsByID(const std::vector<GameItem>& items);

    // The first preset with the id; none for "" or an id no preset has.
    static std::optional<DpsLoadoutPreset> selectedPreset(const std::vector<DpsLoadoutPreset>& presets,
                                                          const std::string& id);
    // "" first, then every preset's id in order.
    static std::vector<std::string> optionIDs(const std::vector<DpsLoadoutPreset>& presets);
    // An id no preset has is its own label.
    static std::string optionLabel(const std::string& id, const std::vector<DpsLoadoutPreset>& presets);
    // The summed prayer bonus of the preset's items with stats; 0 without a preset.
    static std::int64_t prayerBonus(const std::optional<DpsLoadoutPreset>& preset,
                                    const std::map<std::int64_t, GameItemStats>& itemStatsByID);
    // The avatar's gear models; the default kit without a preset.
    static std::vector<std::string> gearModelNames(const std::optional<DpsLoadoutPreset>& preset,
                                                   const std::map<std::int64_t, GameItemStats>& itemStatsByID);
    // "Prayer bonus 3 · gear on the avatar", naming the worn slots it does not
    // show: "… · gear on the avatar (not drawn: Ring, Ammo)".
    static std::string bonusText(std::int64_t prayerBonus, const std::vector<std::string>& undrawnSlots = {});
    // The preset's worn slots the avatar does not show.
    static std::vector<std::string> undrawnSlots(const std::optional<DpsLoadoutPreset>& preset,
                                                 const std::map<std::int64_t, GameItemStats>& itemStatsByID);
};

}  // namespace orvane
