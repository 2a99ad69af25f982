#pragma once

#include <string_view>

namespace orvane {

// The arena's three pixel fonts. Each is this application's own typeface,
// found under its own family name (the game's fonts are not ours to ship).
enum class ArenaFont { plain11, plain12, bold12 };

constexpr std::string_view familyName(ArenaFont font) {
    switch (font) {
        case ArenaFont::plain12:
            return "Orvane Pixel Plain 12";
        case ArenaFont::bold12:
            return "Orvane Pixel Bold 12";
        case ArenaFont::plain11:
            break;
    }
    return "Orvane Pixel Plain 11";
}

}  // namespace orvane
