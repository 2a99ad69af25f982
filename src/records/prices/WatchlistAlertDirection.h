/*
 * Names the two sides of a price alert and gives them two sets of text: lower-case in the EnumText
 * table, capitalised for display.
 */
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "foundation/EnumText.h"

namespace orvane {

enum class WatchlistAlertDirection { above, below };

template <>
struct EnumText<WatchlistAlertDirection> {
    static constexpr std::array<std::pair<WatchlistAlertDirection, std::string_view>, 2> values{{
        {WatchlistAlertDirection::above, "above"},
        {WatchlistAlertDirection::below, "below"},
    }};
};

// The side's label in the interface: "Above" or "Below".
constexpr std::string_view watchlistAlertDirectionLabel(WatchlistAlertDirection direction) {
    // Anything other than above reads as "Below", so a third enumerator would need its own branch.
    return direction == WatchlistAlertDirection::above ? "Above" : "Below";
}

}  // namespace orvane
