/*
 * Ties the gear tiers to their text forms through one table, used by guideGearTier for reading and
 * by rawValue for writing.
 */
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "foundation/EnumText.h"

namespace orvane {

enum class GuideGearTier { budget, mid, max };

template <>
struct EnumText<GuideGearTier> {
    // A new tier needs a row here and a larger array size.
    static constexpr std::array<std::pair<GuideGearTier, std::string_view>, 3> values{{
        {GuideGearTier::budget, "budget"},
        {GuideGearTier::mid, "mid"},
        {GuideGearTier::max, "max"},
    }};
};

inline std::optional<GuideGearTier> guideGearTier(std::string_view raw) { return fromString<GuideGearTier>(raw); }
inline std::string_view rawValue(GuideGearTier tier) { return toString(tier); }

}  // namespace orvane
