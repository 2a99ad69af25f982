/*
 * Pairs each diary tier with its stored text in one table that serves both diaryTier and rawValue;
 * unmatched text gives an empty optional.
 */
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "foundation/EnumText.h"

namespace orvane {

enum class DiaryTier { easy, medium, hard, elite };

template <>
struct EnumText<DiaryTier> {
    // A new tier needs a row here and a larger array size than 4.
    static constexpr std::array<std::pair<DiaryTier, std::string_view>, 4> values{{
        {DiaryTier::easy, "easy"},
        {DiaryTier::medium, "medium"},
        {DiaryTier::hard, "hard"},
        {DiaryTier::elite, "elite"},
    }};
};

// Exact, case-sensitive match of the stored text.
inline std::optional<DiaryTier> diaryTier(std::string_view raw) { return fromString<DiaryTier>(raw); }
inline std::string_view rawValue(DiaryTier tier) { return toString(tier); }

}  // namespace orvane
