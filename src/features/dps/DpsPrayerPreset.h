#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "features/dps/PrayerBoost.h"

namespace orvane {

// A lane's prayer choice; the raw values are stored in presets.
enum class DpsPrayerPreset { none, piety, rigour, augury };

inline constexpr std::array<DpsPrayerPreset, 4> kAllDpsPrayerPresets = {
    DpsPrayerPreset::none, DpsPrayerPreset::piety, DpsPrayerPreset::rigour, DpsPrayerPreset::augury};

std::string_view rawValue(DpsPrayerPreset preset);
// Exact, case-sensitive.
std::optional<DpsPrayerPreset> dpsPrayerPresetFromRawValue(std::string_view raw);
PrayerBoost prayerBoost(DpsPrayerPreset preset);

}  // namespace orvane
