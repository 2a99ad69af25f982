#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "features/dps/PrayerBoost.h"
#include "foundation/RawValues.h"

namespace orvane {

// A lane's prayer choice; the raw values are stored in presets.
enum class DpsPrayerPreset { none, piety, rigour, augury };

inline constexpr std::array<RawValue<DpsPrayerPreset>, 4> dpsPrayerPresetRawValues{{
    {DpsPrayerPreset::none, "none"},
    {DpsPrayerPreset::piety, "piety"},
    {DpsPrayerPreset::rigour, "rigour"},
    {DpsPrayerPreset::augury, "augury"},
}};

inline std::optional<DpsPrayerPreset> dpsPrayerPreset(std::string_view raw) {
    return fromRawValue(dpsPrayerPresetRawValues, raw);
}
inline std::string_view rawValue(DpsPrayerPreset preset) { return toRawValue(dpsPrayerPresetRawValues, preset); }
PrayerBoost prayerBoost(DpsPrayerPreset preset);

}  // namespace orvane
