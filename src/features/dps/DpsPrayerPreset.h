/*
 * Defines the prayer choices and the texts they are saved under, with the way to and from text and
 * on to the boost.
 */
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "features/dps/PrayerBoost.h"
#include "foundation/EnumText.h"

namespace orvane {

// A lane's prayer choice; the raw values are stored in presets.
enum class DpsPrayerPreset { none, piety, rigour, augury };

template <>
struct EnumText<DpsPrayerPreset> {
    // A new prayer needs an entry here, a larger array size and a case in prayerBoost. The
    // existing texts must stay as they are, or saved presets no longer read back.
    static constexpr std::array<std::pair<DpsPrayerPreset, std::string_view>, 4> values{{
        {DpsPrayerPreset::none, "none"},
        {DpsPrayerPreset::piety, "piety"},
        {DpsPrayerPreset::rigour, "rigour"},
        {DpsPrayerPreset::augury, "augury"},
    }};
};

inline std::optional<DpsPrayerPreset> dpsPrayerPreset(std::string_view raw) { return fromString<DpsPrayerPreset>(raw); }
inline std::string_view rawValue(DpsPrayerPreset preset) { return toString(preset); }
PrayerBoost prayerBoost(DpsPrayerPreset preset);

}  // namespace orvane
