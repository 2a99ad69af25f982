#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "foundation/EnumText.h"

namespace orvane {

// How the money-making list is ordered: by the guide band, or by a blend of
// the band with the player's own median rate.
enum class MoneyMethodSortMode { guide, bestForYou };

template <>
struct EnumText<MoneyMethodSortMode> {
    static constexpr std::array<std::pair<MoneyMethodSortMode, std::string_view>, 2> values{{
        {MoneyMethodSortMode::guide, "guide"},
        {MoneyMethodSortMode::bestForYou, "bestForYou"},
    }};
};

inline std::optional<MoneyMethodSortMode> moneyMethodSortMode(std::string_view raw) {
    return fromString<MoneyMethodSortMode>(raw);
}
inline std::string_view rawValue(MoneyMethodSortMode mode) { return toString(mode); }
inline std::string_view label(MoneyMethodSortMode mode) {
    return mode == MoneyMethodSortMode::guide ? "Guide band" : "Best for you";
}

}  // namespace orvane
