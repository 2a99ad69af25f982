#include "features/dps/DpsPotionPreset.h"

namespace orvane {

std::string_view rawValue(DpsPotionPreset preset) {
    switch (preset) {
        case DpsPotionPreset::none: return "none";
        case DpsPotionPreset::superCombat: return "superCombat";
        case DpsPotionPreset::divineSuperCombat: return "divineSuperCombat";
        case DpsPotionPreset::ranging: return "ranging";
        case DpsPotionPreset::divineRanging: return "divineRanging";
        case DpsPotionPreset::magic: return "magic";
        case DpsPotionPreset::divineMagic: return "divineMagic";
        case DpsPotionPreset::saturatedHeart: return "saturatedHeart";
        case DpsPotionPreset::smellingSalts: return "smellingSalts";
        case DpsPotionPreset::overloadNMZ: return "overloadNMZ";
    }
    return {};
}

std::optional<DpsPotionPreset> dpsPotionPresetFromRawValue(std::string_view raw) {
    for (const DpsPotionPreset preset : kAllDpsPotionPresets) {
        if (rawValue(preset) == raw) {
            return preset;
        }
    }
    return std::nullopt;
}

PotionBoost potionBoost(DpsPotionPreset preset) {
    switch (preset) {
        case DpsPotionPreset::none: return PotionBoost::none();
        case DpsPotionPreset::superCombat: return PotionBoost::superCombat();
        case DpsPotionPreset::divineSuperCombat: return PotionBoost::divineSuperCombat();
        case DpsPotionPreset::ranging: return PotionBoost::ranging();
        case DpsPotionPreset::divineRanging: return PotionBoost::divineRanging();
        case DpsPotionPreset::magic: return PotionBoost::magic();
        case DpsPotionPreset::divineMagic: return PotionBoost::divineMagic();
        case DpsPotionPreset::saturatedHeart: return PotionBoost::saturatedHeart();
        case DpsPotionPreset::smellingSalts: return PotionBoost::smellingSalts();
        case DpsPotionPreset::overloadNMZ: return PotionBoost::overloadNMZ();
    }
    return PotionBoost::none();
}

}  // namespace orvane
