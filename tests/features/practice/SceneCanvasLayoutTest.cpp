/*
 * Checks the path from an arena's size to what gets drawn. SceneCanvasLayout turns a tile grid and
 * a canvas size into one tile side and an origin, and MechanicSceneDrawing::build combines that
 * layout with a playback's scene into plain lists of tiles, projectiles, rings and tokens that can
 * be compared without a screen. Expected positions follow from the side and origin, so a change to
 * the layout arithmetic shifts numbers in the drawing test as well.
 */
#include "features/practice/SceneCanvasLayout.h"

#include <gtest/gtest.h>

#include "features/practice/MechanicSceneDrawing.h"

namespace orvane {
namespace {

TEST(SceneCanvasLayout, TilesAreSquareCentredAndLetterBoxed) {
    struct Case {
        const char* name;
        std::int64_t width, height;
        double canvasWidth, canvasHeight;
        double side;
        ScenePoint origin;
    };
    // The side is the smaller of width over columns and height over rows, and the space left over
    // is split evenly. For 8 by 4 on 400 by 270 that is min(50, 67.5) = 50; the grid is 200 high,
    // so 70 is left and y starts at 35. With no columns the rows alone set the side, 270 / 3 = 90,
    // and the grid of zero width starts in the middle, at x = 200.
    const Case cases[] = {
        {"wide arena in a wide canvas", 8, 4, 400, 270, 50, {0, 35}},
        {"tall arena", 2, 9, 400, 270, 30, {170, 0}},
        {"square", 10, 10, 270, 270, 27, {0, 0}},
        {"no columns", 0, 3, 400, 270, 90, {200, 0}},
        {"negative size counts as none", -3, -1, 400, 270, 0, {200, 135}},
        {"no canvas", 4, 4, 0, 0, 0, {0, 0}},
    };
    for (const Case& c : cases) {
        const SceneCanvasLayout layout({c.width, c.height, {}}, c.canvasWidth, c.canvasHeight);
        EXPECT_DOUBLE_EQ(layout.tileSide(), c.side) << c.name;
        EXPECT_EQ(layout.origin(), c.origin) << c.name;
    }

    const SceneCanvasLayout layout({8, 4, {}}, 400, 270);
    // With side 50 and origin (0, 35), tile (2, 3) starts at x = 2 * 50 = 100 and y = 35 + 3 * 50
    // = 185. Its centre adds half a side, 25, to both.
    EXPECT_EQ(layout.tileRect(2, 3), (SceneSquare{100, 185, 50}));
    EXPECT_EQ(layout.center({2, 3}), (ScenePoint{125, 210}));
    EXPECT_EQ(layout.center({2, 3, 99}), (ScenePoint{125, 210})) << "past the second number is ignored";
    EXPECT_EQ(layout.center({2}), (ScenePoint{125, 60})) << "a missing y counts as 0";
    EXPECT_EQ(layout.center({}), (ScenePoint{25, 60}));
    // Nothing is clamped: x = -1 * 50 + 25 = -25, and y = 35 + 5 * 50 + 25 = 310 lies below a
    // canvas 270 high.
    EXPECT_EQ(layout.center({-1, 5}), (ScenePoint{-25, 310})) << "outside the grid is drawn where it falls";
}

// Mixes usable entries with near misses, so the counts in the drawing test show which ones were
// dropped. The order of actors and actions matters, because that test reads tokens and rings by
// index.
MechanicScene drawingScene() {
    MechanicScene scene;
    scene.arena = {8, 5, {{3}, {3, 4, 9}, {1, 0}}};
    // The number after the label is the size in tiles; 0 and 5 are there to reach the lower and
    // upper limits of the token diameter.
    scene.actors = {
        {"tiny", "player", "You", 0, {0, 0}},
        {"one", "object", "Pillar", 1, {1, 1}},
        {"two", "boss", "Two", 2, {2, 2}},
        {"five", "boss", "Five", 5, {5, 1}},
    };
    MechanicSceneMoment moment{0, {}};
    const auto add = [&](std::string kind, std::optional<std::string> actor, std::optional<std::string> target,
                         std::optional<std::string> style) {
        MechanicSceneAction action;
        action.kind = std::move(kind);
        action.actor = std::move(actor);
        action.target = std::move(target);
        action.style = std::move(style);
        moment.actions.push_back(action);
    };
    add("projectile", "five", "tiny", "magic");
    add("projectile", "five", "nobody", "magic");
    add("projectile", "nobody", "tiny", "magic");
    add("projectile", "five", std::nullopt, "magic");
    add("cue", "one", std::nullopt, std::nullopt);
    add("impact", "tiny", std::nullopt, "acid");
    add("hazard", "two", std::nullopt, "shield");
    // Without an actor there is no place for a ring, and the unknown kind on the next line adds
    // none either. That leaves three rings from the five actions that are not projectiles.
    add("hazard", std::nullopt, std::nullopt, "shield");
    add("wobble", "two", std::nullopt, "spear");
    // The timeline takes a copy of the moment, so this has to come after the last add().
    scene.timeline = {moment};
    return scene;
}

TEST(MechanicSceneDrawing, DrawsOnlyWhatHasPositions) {
    const MechanicScenePlayback playback(drawingScene());
    const SceneCanvasLayout layout(playback.scene().arena, 400, 270);
    const auto drawing = MechanicSceneDrawing::build(playback, layout);

    // 8 * 5 = 40 tiles. The side is min(400 / 8, 270 / 5) = 50, so the grid is 250 high and starts
    // at y = 10, which the positions below build on.
    ASSERT_EQ(drawing.tiles.size(), 40U);
    // Collected in tile order, so (1, 0) comes before (3, 4) although the arena lists them the
    // other way round.
    std::vector<SceneSquare> blocked;
    for (const auto& tile : drawing.tiles) {
        if (tile.blocked) {
            blocked.push_back(tile.square);
        }
    }
    // [3] marks nothing; [3, 4, 9] marks (3, 4); every tile is inset by 1.
    EXPECT_EQ(blocked, (std::vector<SceneSquare>{{51, 11, 48}, {151, 211, 48}}));
    EXPECT_TRUE(MechanicSceneDrawing::isBlocked(playback.scene().arena, 3, 4));
    EXPECT_FALSE(MechanicSceneDrawing::isBlocked(playback.scene().arena, 3, 0));

    ASSERT_EQ(drawing.projectiles.size(), 1U) << "only the projectile whose both ends stand somewhere";
    // A projectile runs between the centres of the actors' own tiles, whatever their size: "five"
    // at (5, 1) gives x = 5 * 50 + 25 = 275 and y = 10 + 50 + 25 = 85.
    EXPECT_EQ(drawing.projectiles[0].from, (ScenePoint{275, 85}));
    EXPECT_EQ(drawing.projectiles[0].to, (ScenePoint{25, 35}));
    EXPECT_EQ(drawing.projectiles[0].middle, (ScenePoint{150, 60}));
    EXPECT_EQ(drawing.projectiles[0].line, (MechanicSceneDrawing::Ink{ColorToken::accentWine, {}, 0.78}));
    EXPECT_EQ(drawing.projectiles[0].dot, (MechanicSceneDrawing::Ink{ColorToken::accentWine, {}, 1}));

    // Rings keep the order of the actions: the cue, the impact, then the hazard.
    ASSERT_EQ(drawing.rings.size(), 3U);
    EXPECT_DOUBLE_EQ(drawing.rings[0].radius, 36);
    EXPECT_DOUBLE_EQ(drawing.rings[0].lineWidth, 3);
    EXPECT_EQ(drawing.rings[0].ink, (MechanicSceneDrawing::Ink{ColorToken::textSecondary, {}, 0.9}));
    EXPECT_DOUBLE_EQ(drawing.rings[1].lineWidth, 5);
    // Acid has no colour token, so the ink leaves the token empty and carries a fixed colour
    // instead.
    EXPECT_FALSE(drawing.rings[1].ink.token);
    EXPECT_EQ(drawing.rings[1].ink.fixed, MechanicSceneDrawing::acidGreen);
    EXPECT_DOUBLE_EQ(drawing.rings[1].ink.opacity, 0.81);
    EXPECT_DOUBLE_EQ(drawing.rings[2].radius, 60);
    EXPECT_EQ(drawing.rings[2].center, (ScenePoint{125, 135}));

    ASSERT_EQ(drawing.tokens.size(), 4U);
    // Size times the tile side, held within limits: size 0 is drawn as one tile, 50, size 2 gives
    // 100, and size 5 gives 120 instead of 250.
    const double diameters[] = {50, 50, 100, 120};
    const ColorToken fills[] = {ColorToken::accentMoss, ColorToken::accentAmber, ColorToken::accentClay,
                                ColorToken::accentClay};
    for (std::size_t i = 0; i < drawing.tokens.size(); ++i) {
        EXPECT_DOUBLE_EQ(drawing.tokens[i].diameter, diameters[i]) << drawing.tokens[i].label;
        EXPECT_EQ(drawing.tokens[i].fill, fills[i]) << drawing.tokens[i].label;
        EXPECT_DOUBLE_EQ(drawing.tokens[i].labelCenter.y, drawing.tokens[i].center.y + diameters[i] / 2 + 10);
    }
}

TEST(MechanicSceneDrawing, StyleColours) {
    struct Case {
        std::optional<std::string> style;
        std::optional<ColorToken> token;
    };
    // Style names are matched with their case, so "Magic" falls back to the colour used for no
    // style at all. The empty token in the acid row stands for its fixed colour.
    const Case cases[] = {
        {std::nullopt, ColorToken::textSecondary},
        {"magic", ColorToken::accentWine},
        {"ranged", ColorToken::accentMoss},
        {"serpentine", ColorToken::accentMoss},
        {"acid", std::nullopt},
        {"fireball", ColorToken::accentClay},
        {"shield", ColorToken::accentClay},
        {"spear", ColorToken::accentAmber},
        {"grapple", ColorToken::accentAmber},
        {"parry", ColorToken::accentAmber},
        {"hybrid", ColorToken::accentAmber},
        {"Magic", ColorToken::textSecondary},
        {"", ColorToken::textSecondary},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MechanicSceneDrawing::styleColor(c.style).token, c.token) << c.style.value_or("(none)");
    }
    EXPECT_EQ(MechanicSceneDrawing::actorColor("Player"), ColorToken::accentClay) << "kinds compare exactly";
}

TEST(MechanicSceneDrawing, AWildArenaSizeDrawsABoundedGrid) {
    MechanicScene scene;
    // One entry per cell would mean three billion tiles. The width is cut to maximumDrawnSide,
    // while the height of 3 stays as it is.
    scene.arena = {1'000'000'000, 3, {}};
    const MechanicScenePlayback playback(scene);
    const auto drawing = MechanicSceneDrawing::build(playback, SceneCanvasLayout(scene.arena, 400, 270));
    EXPECT_EQ(drawing.tiles.size(), static_cast<std::size_t>(MechanicSceneDrawing::maximumDrawnSide * 3));
}

}  // namespace
}  // namespace orvane
