/*
 * Names the three sources a tonight suggestion can have and pairs each with its text form.
 */
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "foundation/EnumText.h"

namespace orvane {

// Which source a tonight suggestion came from.
enum class TonightSuggestionKind { routine, goal, auditQuickWin };

template <>
struct EnumText<TonightSuggestionKind> {
    // A new enumerator needs its own pair here and a larger array size.
    static constexpr std::array<std::pair<TonightSuggestionKind, std::string_view>, 3> values{{
        {TonightSuggestionKind::routine, "routine"},
        {TonightSuggestionKind::goal, "goal"},
        {TonightSuggestionKind::auditQuickWin, "auditQuickWin"},
    }};
};

}  // namespace orvane
