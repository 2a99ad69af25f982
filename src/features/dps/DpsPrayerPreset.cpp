/*
 * Maps a lane's stored prayer choice to the boost the engine input carries.
 */
#include "features/dps/DpsPrayerPreset.h"

namespace orvane {

PrayerBoost prayerBoost(DpsPrayerPreset preset) {
    switch (preset) {
        case DpsPrayerPreset::none:
            return PrayerBoost::none();
        case DpsPrayerPreset::piety:
            return PrayerBoost::piety();
        case DpsPrayerPreset::rigour:
            return PrayerBoost::rigour();
        case DpsPrayerPreset::augury:
            return PrayerBoost::augury();
    }
    // Only a value outside the four enumerators gets here, and it boosts nothing.
    return PrayerBoost::none();
}

}  // namespace orvane
