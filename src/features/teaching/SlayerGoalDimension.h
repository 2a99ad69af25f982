#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "foundation/EnumText.h"

namespace orvane {

// The kind of goal slayer tasks are ranked for; the text is also the label.
enum class SlayerGoalDimension { xp, gp, bossing, afk };

template <>
struct EnumText<SlayerGoalDimension> {
    static constexpr std::array<std::pair<SlayerGoalDimension, std::string_view>, 4> values{{
        {SlayerGoalDimension::xp, "XP"},
        {SlayerGoalDimension::gp, "GP"},
        {SlayerGoalDimension::bossing, "Bossing"},
        {SlayerGoalDimension::afk, "Low attention"},
    }};
};

inline std::optional<SlayerGoalDimension> slayerGoalDimension(std::string_view text) {
    return fromString<SlayerGoalDimension>(text);
}
inline std::string_view rawValue(SlayerGoalDimension dimension) { return toString(dimension); }

}  // namespace orvane
