#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "foundation/EnumText.h"

namespace orvane {

// The four groups of the Tools tab bar, in bar order.
enum class ToolGroup { combat, economy, progress, practice };

template <>
struct EnumText<ToolGroup> {
    static constexpr std::array<std::pair<ToolGroup, std::string_view>, 4> values{{
        {ToolGroup::combat, "combat"},
        {ToolGroup::economy, "economy"},
        {ToolGroup::progress, "progress"},
        {ToolGroup::practice, "practice"},
    }};
};

std::string_view toolGroupTitle(ToolGroup group);

}  // namespace orvane
