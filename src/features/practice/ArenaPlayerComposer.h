#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "records/dps/DpsEquipmentSlot.h"
#include "records/dps/DpsLoadoutPreset.h"

namespace orvane {

// Which gear models the player's arena avatar wears: one per worn item of a
// loadout preset, named after the item, or a fixed kit without a preset.
class ArenaPlayerComposer {
public:
    // Slots whose items are never shown on the avatar.
    static const std::set<DpsEquipmentSlot>& unmodelledSlots();
    static const std::vector<std::string>& defaultKitModelNames();

    // The item's name lower-cased, apostrophes dropped, every run of other
    // characters but letters and numbers one "-", none at either end; none
    // when nothing is left. Never a path: "/", "." and "\" are separators too.
    static std::optional<std::string> modelName(std::string_view itemName);
    // The preset's model names in slot order without repeats; the default kit without a preset.
    static std::vector<std::string> gearModelNames(const std::optional<DpsLoadoutPreset>& preset,
                                                   const std::map<std::int64_t, std::string>& itemNames);
};

}  // namespace orvane
