/*
 * Checks the eight-point outline of a rectangle with cut corners. The points start on the top edge
 * after the left corner and run clockwise with y pointing down, two for each corner. The outline
 * is optional, so each test asserts that it exists before reading points.
 */
#include <gtest/gtest.h>

#include "kit/LowPolyPanelShape.h"

namespace orvane {
namespace {

using Outline = std::array<KitPoint, 8>;

TEST(LowPolyPanelShapeTest, CutsEachCornerAtFortyFiveDegrees) {
    const auto outline = LowPolyPanelShape{8, 0}.outline({0, 0, 100, 38});
    ASSERT_TRUE(outline);
    const Outline expected{{{8, 0}, {92, 0}, {100, 8}, {100, 30}, {92, 38}, {8, 38}, {0, 30}, {0, 8}}};
    EXPECT_EQ(*outline, expected);
}

TEST(LowPolyPanelShapeTest, KeylineInsetShrinksRectangleAndCut) {
    const auto outline = LowPolyPanelShape{8, 1.5}.outline({0, 0, 100, 38});
    ASSERT_TRUE(outline);
    // The inset moves the edges in by 1.5 and shortens the cut from 8 to 6.5. The first point is
    // therefore at x = 1.5 + 6.5 = 8, and the right edge lies at 98.5.
    EXPECT_EQ((*outline)[0], (KitPoint{8, 1.5}));
    EXPECT_EQ((*outline)[2], (KitPoint{98.5, 8}));
}

TEST(LowPolyPanelShapeTest, CutIsLimitedToHalfTheShorterSide) {
    const auto outline = LowPolyPanelShape{8, 0}.outline({0, 0, 100, 10});
    ASSERT_TRUE(outline);
    // Half of the height of 10 limits the cut to 5, so both right-hand corners meet at (100, 5).
    // The outline keeps eight points, some of them equal.
    EXPECT_EQ((*outline)[2], (KitPoint{100, 5}));
    EXPECT_EQ((*outline)[3], (KitPoint{100, 5}));
    EXPECT_EQ((*outline)[6], (KitPoint{0, 5}));
}

TEST(LowPolyPanelShapeTest, InsetBeyondTheCutOrANegativeCutGivesDoubledCorners) {
    // Both shapes end with a cut of zero: 2 - 4 and -3 are raised to 0. Each corner then has its
    // two points in the same place.
    for (const LowPolyPanelShape shape : {LowPolyPanelShape{2, 4}, LowPolyPanelShape{-3, 0}}) {
        const auto outline = shape.outline({0, 0, 50, 50});
        ASSERT_TRUE(outline);
        EXPECT_EQ((*outline)[0], (*outline)[7]) << shape.cornerCut;
        EXPECT_EQ((*outline)[1], (*outline)[2]) << shape.cornerCut;
    }
}

TEST(LowPolyPanelShapeTest, NoOutlineWhenNothingIsLeft) {
    // An inset of 50 from both sides uses up the full width of 100. An empty rectangle and a
    // negative height give no outline either.
    EXPECT_FALSE((LowPolyPanelShape{8, 50}.outline({0, 0, 100, 200})));
    EXPECT_FALSE((LowPolyPanelShape{8, 0}.outline({10, 10, 0, 0})));
    EXPECT_FALSE((LowPolyPanelShape{8, 0}.outline({0, 0, 20, -1})));
}

TEST(LowPolyPanelShapeTest, InsettingAddsToTheInset) {
    const LowPolyPanelShape shape = LowPolyPanelShape{8, 1}.inset(2);
    EXPECT_EQ(shape.cornerCut, 8);
    EXPECT_EQ(shape.insetAmount, 3);
    const auto outline = shape.outline({0, 0, 100, 100});
    ASSERT_TRUE(outline);
    // The insets add up to 3, which leaves a cut of 8 - 3 = 5. The stored cornerCut stays at 8, so
    // the inset is taken off once, when the outline is made.
    EXPECT_EQ((*outline)[0], (KitPoint{3 + 5, 3}));
}

}  // namespace
}  // namespace orvane
