/*
 * Turns the current playback state and a canvas layout into plain lists of shapes for painting.
 * build() first lays out the grid, then derives lines and rings from the active actions, and last
 * places a token for each actor with a known position. Actions and actors are joined to positions
 * by id, and an id without a position is skipped. The colour helpers map free-text names to inks,
 * with a fallback for names they don't know.
 */
#include "features/practice/MechanicSceneDrawing.h"

#include <algorithm>

namespace orvane {
namespace {

MechanicSceneDrawing::Ink tokenInk(ColorToken token, double opacity = 1) { return {token, {}, opacity}; }

}  // namespace

double MechanicSceneDrawing::tokenDiameter(std::int64_t size, double tileSide) {
    // Sizes below 2, negatives included, count as one tile. With 20-unit tiles, size 2 gives 40,
    // while size 3 would give 60 and is capped at 48.
    const double tiles = size < 2 ? 1.0 : static_cast<double>(size);
    return std::min(2.4 * tileSide, tileSide * tiles);
}

ColorToken MechanicSceneDrawing::actorColor(std::string_view kind) {
    if (kind == "player") {
        return ColorToken::accentMoss;
    }
    if (kind == "object") {
        return ColorToken::accentAmber;
    }
    return ColorToken::accentClay;
}

std::optional<SrgbColor> MechanicSceneDrawing::formColor(std::string_view form) {
    if (form == "green") {
        return SrgbColor{0x3FA34D};
    }
    if (form == "red") {
        return SrgbColor{0xC0392B};
    }
    if (form == "blue") {
        return SrgbColor{0x2F6FD0};
    }
    // No colour here makes the token fall back to the fill of its actor kind.
    return std::nullopt;
}

MechanicSceneDrawing::Ink MechanicSceneDrawing::styleColor(const std::optional<std::string>& style) {
    if (!style) {
        return tokenInk(ColorToken::textSecondary);
    }
    const std::string& s = *style;
    if (s == "magic") {
        return tokenInk(ColorToken::accentWine);
    }
    if (s == "ranged" || s == "serpentine") {
        return tokenInk(ColorToken::accentMoss);
    }
    if (s == "acid") {
        // The one style with a fixed colour; its 0.9 is multiplied again by the opacity of a line
        // or ring.
        return {std::nullopt, acidGreen, 0.9};
    }
    if (s == "fireball" || s == "shield") {
        return tokenInk(ColorToken::accentClay);
    }
    if (s == "spear" || s == "grapple" || s == "parry" || s == "hybrid") {
        return tokenInk(ColorToken::accentAmber);
    }
    return tokenInk(ColorToken::textSecondary);
}

bool MechanicSceneDrawing::isBlocked(const MechanicSceneArena& arena, std::int64_t x, std::int64_t y) {
    // The size test has to come before the indexing, or a short entry would be read past its end.
    return std::any_of(arena.blocked.begin(), arena.blocked.end(),
                       [&](const auto& entry) { return entry.size() >= 2 && entry[0] == x && entry[1] == y; });
}

MechanicSceneDrawing MechanicSceneDrawing::build(const MechanicScenePlayback& playback,
                                                 const SceneCanvasLayout& layout) {
    MechanicSceneDrawing drawing;
    const auto& scene = playback.scene();
    const double side = layout.tileSide();
    // A layout of 300 columns draws columns 0 to 255; only tiles are limited, not marks or tokens.
    const std::int64_t columns = std::min(layout.columns(), maximumDrawnSide);
    const std::int64_t rows = std::min(layout.rows(), maximumDrawnSide);
    for (std::int64_t x = 0; x < columns; ++x) {
        for (std::int64_t y = 0; y < rows; ++y) {
            const SceneSquare square = layout.tileRect(x, y);
            // Insetting by 1 on each side turns a 20-unit square into 18 and leaves a gap of 2
            // between neighbours.
            drawing.tiles.push_back({{square.x + 1, square.y + 1, square.side - 2}, isBlocked(scene.arena, x, y)});
        }
    }

    const auto& positions = playback.actorPositions();
    for (const auto& action : playback.activeActions()) {
        if (!action.actor) {
            continue;
        }
        // Positions already include this tick's moves, so a mark starts from where the actor has
        // arrived.
        const auto start = positions.find(*action.actor);
        if (start == positions.end()) {
            continue;
        }
        const ScenePoint from = layout.center(start->second);
        const Ink ink = styleColor(action.style);
        if (action.kind == "projectile") {
            if (!action.target) {
                continue;
            }
            const auto end = positions.find(*action.target);
            if (end == positions.end()) {
                continue;
            }
            const ScenePoint to = layout.center(end->second);
            Ink line = ink;
            // The line is a dimmed copy, while the dot keeps the style's own opacity: for acid,
            // 0.702 against 0.9.
            line.opacity *= 0.78;
            drawing.projectiles.push_back({from, to, {(from.x + to.x) / 2, (from.y + to.y) / 2}, line, ink});
        } else if (action.kind == "cue" || action.kind == "impact" || action.kind == "hazard") {
            Ink ring = ink;
            ring.opacity *= 0.9;
            // With 20-unit tiles a hazard ring has radius 24 and reaches past its own tile; cue
            // and impact rings have 14.4, told apart by line width.
            drawing.rings.push_back(
                {from, side * (action.kind == "hazard" ? 1.2 : 0.72), action.kind == "impact" ? 5.0 : 3.0, ring});
        }
    }

    // Tokens follow the order of the actor list, so where two overlap the later one is painted on
    // top.
    for (const auto& actor : scene.actors) {
        const auto position = positions.find(actor.id);
        if (position == positions.end()) {
            continue;
        }
        const ScenePoint center = layout.center(position->second);
        const double diameter = tokenDiameter(actor.size, side);
        const auto form = playback.actorForms().find(actor.id);
        drawing.tokens.push_back({center, diameter, actorColor(actor.kind),
                                  form != playback.actorForms().end() ? formColor(form->second) : std::nullopt,
                                  actor.label,
                                  {center.x, center.y + diameter / 2 + labelGap}});
    }
    return drawing;
}

}  // namespace orvane
