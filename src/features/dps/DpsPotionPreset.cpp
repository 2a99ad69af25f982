/*
 * Maps a lane's stored potion choice to the boost the engine input carries.
 */
#include "features/dps/DpsPotionPreset.h"

namespace orvane {

PotionBoost potionBoost(DpsPotionPreset preset) {
    // There is no default case, so a compiler that checks enum switches can warn when a new preset
    // is not handled here.
    switch (preset) {
        case DpsPotionPreset::none:
            return PotionBoost::none();
        case DpsPotionPreset::superCombat:
            return PotionBoost::superCombat();
        case DpsPotionPreset::divineSuperCombat:
            return PotionBoost::divineSuperCombat();
        case DpsPotionPreset::ranging:
            return PotionBoost::ranging();
        case DpsPotionPreset::divineRanging:
            return PotionBoost::divineRanging();
        case DpsPotionPreset::magic:
            return PotionBoost::magic();
        case DpsPotionPreset::divineMagic:
            return PotionBoost::divineMagic();
        case DpsPotionPreset::saturatedHeart:
            return PotionBoost::saturatedHeart();
        case DpsPotionPreset::smellingSalts:
            return PotionBoost::smellingSalts();
        case DpsPotionPreset::overloadNMZ:
            return PotionBoost::overloadNMZ();
    }
    // Reached only by a value outside the enumerators, such as one made by a cast; it boosts
    // nothing.
    return PotionBoost::none();
}

}  // namespace orvane
