/*
 * Defines the potion choices and the texts they are saved under. rawValue writes the text and
 * dpsPotionPreset reads it back, both through the EnumText table, while potionBoost leads on to
 * the calculation.
 */
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "features/dps/PotionBoost.h"
#include "foundation/EnumText.h"

namespace orvane {

// A lane's potion choice; raw values equal the case names and are stored in presets.
enum class DpsPotionPreset {
    none,
    superCombat,
    divineSuperCombat,
    ranging,
    divineRanging,
    magic,
    divineMagic,
    saturatedHeart,
    smellingSalts,
    overloadNMZ,
};

template <>
struct EnumText<DpsPotionPreset> {
    // Saved presets hold these texts, so renaming one makes older presets unreadable for that
    // potion unless the old text is mapped by hand, as DpsLaneState::setEditorSnapshot does for
    // two keys. The size must grow with the list: too small fails to compile, too large leaves
    // blank entries that pair none with an empty text.
    static constexpr std::array<std::pair<DpsPotionPreset, std::string_view>, 10> values{{
        {DpsPotionPreset::none, "none"},
        {DpsPotionPreset::superCombat, "superCombat"},
        {DpsPotionPreset::divineSuperCombat, "divineSuperCombat"},
        {DpsPotionPreset::ranging, "ranging"},
        {DpsPotionPreset::divineRanging, "divineRanging"},
        {DpsPotionPreset::magic, "magic"},
        {DpsPotionPreset::divineMagic, "divineMagic"},
        {DpsPotionPreset::saturatedHeart, "saturatedHeart"},
        {DpsPotionPreset::smellingSalts, "smellingSalts"},
        {DpsPotionPreset::overloadNMZ, "overloadNMZ"},
    }};
};

inline std::optional<DpsPotionPreset> dpsPotionPreset(std::string_view raw) { return fromString<DpsPotionPreset>(raw); }
inline std::string_view rawValue(DpsPotionPreset preset) { return toString(preset); }
PotionBoost potionBoost(DpsPotionPreset preset);

}  // namespace orvane
