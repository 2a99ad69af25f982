#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "foundation/EnumText.h"

namespace orvane {

// How often a routine resets.
enum class RoutineCadence { daily, weekly, manual };

template <>
struct EnumText<RoutineCadence> {
    static constexpr std::array<std::pair<RoutineCadence, std::string_view>, 3> values{{
        {RoutineCadence::daily, "daily"},
        {RoutineCadence::weekly, "weekly"},
        {RoutineCadence::manual, "manual"},
    }};
};

inline std::optional<RoutineCadence> routineCadence(std::string_view raw) {
    return fromString<RoutineCadence>(raw);
}
inline std::string_view rawValue(RoutineCadence cadence) { return toString(cadence); }

}  // namespace orvane
