#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "foundation/EnumText.h"

namespace orvane {

// How often a routine's run starts over: each game day, each weekly reset, or never.
enum class RoutineCadence { daily, weekly, manual };

template <>
struct EnumText<RoutineCadence> {
    static constexpr std::array<std::pair<RoutineCadence, std::string_view>, 3> values{{
        {RoutineCadence::daily, "daily"},
        {RoutineCadence::weekly, "weekly"},
        {RoutineCadence::manual, "manual"},
    }};
};

// The content pack's routine templates share the planning records' cadence.
inline std::optional<RoutineCadence> routineCadence(std::string_view raw) { return fromString<RoutineCadence>(raw); }
inline std::string_view rawValue(RoutineCadence cadence) { return toString(cadence); }

}  // namespace orvane
