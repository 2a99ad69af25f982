#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "features/dps/PotionBoost.h"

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

inline constexpr std::array<DpsPotionPreset, 10> kAllDpsPotionPresets = {
    DpsPotionPreset::none,          DpsPotionPreset::superCombat,    DpsPotionPreset::divineSuperCombat,
    DpsPotionPreset::ranging,       DpsPotionPreset::divineRanging,  DpsPotionPreset::magic,
    DpsPotionPreset::divineMagic,   DpsPotionPreset::saturatedHeart, DpsPotionPreset::smellingSalts,
    DpsPotionPreset::overloadNMZ};

std::string_view rawValue(DpsPotionPreset preset);
// Exact, case-sensitive.
std::optional<DpsPotionPreset> dpsPotionPresetFromRawValue(std::string_view raw);
PotionBoost potionBoost(DpsPotionPreset preset);

}  // namespace orvane
