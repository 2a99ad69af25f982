#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "foundation/RawValues.h"

namespace orvane {

// How often a routine resets.
enum class RoutineCadence { daily, weekly, manual };

inline constexpr std::array<RawValue<RoutineCadence>, 3> routineCadenceRawValues{{
    {RoutineCadence::daily, "daily"},
    {RoutineCadence::weekly, "weekly"},
    {RoutineCadence::manual, "manual"},
}};

inline std::optional<RoutineCadence> routineCadence(std::string_view raw) {
    return fromRawValue(routineCadenceRawValues, raw);
}
inline std::string_view rawValue(RoutineCadence cadence) { return toRawValue(routineCadenceRawValues, cadence); }

}  // namespace orvane
