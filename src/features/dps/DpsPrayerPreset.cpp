#include "features/dps/DpsPrayerPreset.h"

namespace orvane {

std::string_view rawValue(DpsPrayerPreset preset) {
    switch (preset) {
        case DpsPrayerPreset::none: return "none";
        case DpsPrayerPreset::piety: return "piety";
        case DpsPrayerPreset::rigour: return "rigour";
        case DpsPrayerPreset::augury: return "augury";
    }
    return {};
}

std::optional<DpsPrayerPreset> dpsPrayerPresetFromRawValue(std::string_view raw) {
    for (const DpsPrayerPreset preset : kAllDpsPrayerPresets) {
        if (rawValue(preset) == raw) {
            return preset;
        }
    }
    return std::nullopt;
}

PrayerBoost prayerBoost(DpsPrayerPreset preset) {
    switch (preset) {
        case DpsPrayerPreset::none: return PrayerBoost::none();
        case DpsPrayerPreset::piety: return PrayerBoost::piety();
        case DpsPrayerPreset::rigour: return PrayerBoost::rigour();
        case DpsPrayerPreset::augury: return PrayerBoost::augury();
    }
    return PrayerBoost::none();
}

}  // namespace orvane
