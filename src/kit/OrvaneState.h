/*
 * Lists the display states and pairs each with a lowercase text through an EnumText
 * specialisation, a compile-time table.
 */
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "foundation/EnumText.h"

namespace orvane {

// The state of a card or row, shown by the state badge.
enum class OrvaneState { complete, empty, due, ready, paused, warning, error, locked, unknown };

// The size 9 is written by hand: a new state needs its own pair and a larger count, or it has no
// text here.
template <>
struct EnumText<OrvaneState> {
    static constexpr std::array<std::pair<OrvaneState, std::string_view>, 9> values{{
        {OrvaneState::complete, "complete"},
        {OrvaneState::empty, "empty"},
        {OrvaneState::due, "due"},
        {OrvaneState::ready, "ready"},
        {OrvaneState::paused, "paused"},
        {OrvaneState::warning, "warning"},
        {OrvaneState::error, "error"},
        {OrvaneState::locked, "locked"},
        {OrvaneState::unknown, "unknown"},
    }};
};

}  // namespace orvane
