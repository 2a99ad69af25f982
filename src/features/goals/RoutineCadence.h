#pragma once

#include <optional>
#include <string_view>

#include "foundation/EnumText.h"
#include "storage/player/RoutineCadence.h"

namespace orvane {

// The content pack's routine templates share the planning records' cadence.
inline std::optional<RoutineCadence> routineCadence(std::string_view raw) {
    return fromString<RoutineCadence>(raw);
}
inline std::string_view rawValue(RoutineCadence cadence) { return toString(cadence); }

}  // namespace orvane
