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
// loadout preset (the item's own model when one is authored, else the stock
// piece of its slot and look, see ArenaGearCatalog), or a fixed kit without a preset.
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
    // The model a worn item is drawn with: its own, else the stock piece of its
    // slot; none for the slots never drawn.
    static std::optional<std::string> wornModelName(DpsEquipmentSlot slot, std::string_view itemName);
    // The preset's worn slots that the avatar does not show (its ring and ammo,
    // and an item the pack does not name), as their labels in slot order.
    static std::vector<std::string> undrawnSlots(const std::optional<DpsLoadoutPreset>& preset,
                                                 const std::map<std::int64_t, std::string>& itemNames);
};

}  // namespace orvane
