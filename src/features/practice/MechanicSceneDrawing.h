#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "features/practice/MechanicScenePlayback.h"
#include "features/practice/SceneCanvasLayout.h"
#include "kit/ColorToken.h"

namespace orvane {

// Everything one pass of a lesson canvas paints, in painting order (tiles,
// then action marks, then tokens), so a widget only strokes and fills.
struct MechanicSceneDrawing {
    // A theme colour, or the fixed green of acid, at an opacity.
    struct Ink {
        std::optional<ColorToken> token;
        SrgbColor fixed;
        double opacity = 1;
        friend bool operator==(const Ink&, const Ink&) = default;
    };
    struct Tile {
        SceneSquare square;  // already inset by 1
        bool blocked = false;
        friend bool operator==(const Tile&, const Tile&) = default;
    };
    struct Projectile {
        ScenePoint from;
        ScenePoint to;
        ScenePoint middle;
        Ink line;  // at 0.78
        Ink dot;   // full opacity
        friend bool operator==(const Projectile&, const Projectile&) = default;
    };
    struct Ring {
        ScenePoint center;
        double radius = 0;
        double lineWidth = 0;
        Ink ink;
        friend bool operator==(const Ring&, const Ring&) = default;
    };
    struct Token {
        ScenePoint center;
        double diameter = 0;
        ColorToken fill = ColorToken::accentClay;
        // A form's own colour, the same in both appearances, in place of `fill`.
        std::optional<SrgbColor> formFill;
        std::string label;
        // Centre of the label, 10 below the token.
        ScenePoint labelCenter;
        friend bool operator==(const Token&, const Token&) = default;
    };

    std::vector<Tile> tiles;
    std::vector<Projectile> projectiles;
    std::vector<Ring> rings;
    std::vector<Token> tokens;

    // Tiles past this many columns or rows are not drawn: they would be
    // under a pixel each, and a wild arena size must not stall the screen.
    static constexpr std::int64_t maximumDrawnSide = 256;
    static constexpr double projectileDotDiameter = 14;
    static constexpr double labelGap = 10;

    static MechanicSceneDrawing build(const MechanicScenePlayback& playback, const SceneCanvasLayout& layout);

    // One tile for size 0 or 1, `size` tiles up to 2.4 tiles.
    static double tokenDiameter(std::int64_t size, double tileSide);
    static ColorToken actorColor(std::string_view kind);
    // The colour of a boss form ("green", "red", "blue"); none for another name.
    static std::optional<SrgbColor> formColor(std::string_view form);
    static Ink styleColor(const std::optional<std::string>& style);
    static bool isBlocked(const MechanicSceneArena& arena, std::int64_t x, std::int64_t y);
    // Stands in for the platform's standard green, the same in both appearances.
    static constexpr SrgbColor acidGreen{0x34C759};
};

}  // namespace orvane
