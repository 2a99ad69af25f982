/*
 * One table pairs each gear tier with its stored text and serves both directions, text to tier and
 * tier to text, so a new tier needs its row here.
 */
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "foundation/RawValues.h"

namespace orvane {

enum class GuideGearTier { budget, mid, max };

inline constexpr std::array<RawValue<GuideGearTier>, 3> guideGearTierRawValues{{
    {GuideGearTier::budget, "budget"},
    {GuideGearTier::mid, "mid"},
    {GuideGearTier::max, "max"},
}};

inline std::optional<GuideGearTier> guideGearTier(std::string_view raw) {
    return fromRawValue(guideGearTierRawValues, raw);
}
inline std::string_view rawValue(GuideGearTier tier) { return toRawValue(guideGearTierRawValues, tier); }

}  // namespace orvane
