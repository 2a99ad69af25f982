#pragma once

#include <array>
#include <cstdint>

namespace orvane {

// The five colours of the arena's pixel text.
enum class ArenaTextColor { yellow, white, red, green, cyan };

// Opaque sRGB components over 255.
constexpr std::array<std::uint8_t, 3> rgb(ArenaTextColor color) {
    switch (color) {
        case ArenaTextColor::yellow:
            return {255, 255, 0};
        case ArenaTextColor::red:
            return {255, 0, 0};
        case ArenaTextColor::green:
            return {0, 255, 0};
        case ArenaTextColor::cyan:
            return {0, 255, 255};
        case ArenaTextColor::white:
            break;
    }
    return {255, 255, 255};
}

}  // namespace orvane
