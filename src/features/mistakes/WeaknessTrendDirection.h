#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "foundation/EnumText.h"

namespace orvane {

// Which way a mistake's rate moved between the earlier and the recent sessions.
enum class WeaknessTrendDirection { improving, flat, worsening };

template <>
struct EnumText<WeaknessTrendDirection> {
    static constexpr std::array<std::pair<WeaknessTrendDirection, std::string_view>, 3> values{{
        {WeaknessTrendDirection::improving, "improving"},
        {WeaknessTrendDirection::flat, "flat"},
        {WeaknessTrendDirection::worsening, "worsening"},
    }};
};

// "improving", "holding steady" or "worsening", as every weakness text says it.
inline std::string_view weaknessTrendWord(WeaknessTrendDirection direction) {
    switch (direction) {
        case WeaknessTrendDirection::improving:
            return "improving";
        case WeaknessTrendDirection::flat:
            return "holding steady";
        case WeaknessTrendDirection::worsening:
            return "worsening";
    }
    return "holding steady";
}

}  // namespace orvane
