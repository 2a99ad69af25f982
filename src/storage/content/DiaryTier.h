/*
 * Names the achievement diary tiers and converts them to and from their stored text through one
 * shared table.
 */
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "foundation/RawValues.h"

namespace orvane {

enum class DiaryTier { easy, medium, hard, elite };

// Keep one row for each enumerator and the array size in step: text without a row here gives
// nullopt, so "Easy" is not recognised while "easy" is.
inline constexpr std::array<RawValue<DiaryTier>, 4> diaryTierRawValues{{
    {DiaryTier::easy, "easy"},
    {DiaryTier::medium, "medium"},
    {DiaryTier::hard, "hard"},
    {DiaryTier::elite, "elite"},
}};

// Exact, case-sensitive match of the stored text.
inline std::optional<DiaryTier> diaryTier(std::string_view raw) { return fromRawValue(diaryTierRawValues, raw); }
inline std::string_view rawValue(DiaryTier tier) { return toRawValue(diaryTierRawValues, tier); }

}  // namespace orvane
