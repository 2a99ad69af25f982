/*
 * Checks, in one table, how a pair of current and maximum points becomes a clamped reading, a
 * colour and the height of the orb's cover, which is the missing share of the maximum.
 */
#include "features/practice/OrbRule.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(OrbRule, ValuesColoursAndCovers) {
    struct Case {
        std::int64_t current;
        std::int64_t maximum;
        std::int64_t shown;
        std::int64_t shownMaximum;
        OrbNumberColor color;
        double cover;  // of a 34-px orb
    };
    // Each colour limit belongs to the lower colour: 25 of 100 is still red and 50 is still
    // yellow. A maximum of 0 is shown as 1, so the cover is full instead of resting on 0 divided
    // by 0.
    const Case cases[] = {
        {99, 99, 99, 99, OrbNumberColor::green, 0.0},
        {49, 99, 49, 99, OrbNumberColor::yellow, 34.0 * 50 / 99},
        {24, 99, 24, 99, OrbNumberColor::red, 34.0 * 75 / 99},
        {0, 99, 0, 99, OrbNumberColor::red, 34.0},
        {120, 99, 99, 99, OrbNumberColor::green, 0.0},
        {-5, 99, 0, 99, OrbNumberColor::red, 34.0},
        {0, 0, 0, 1, OrbNumberColor::red, 34.0},
        {50, 100, 50, 100, OrbNumberColor::yellow, 17.0},
        {25, 100, 25, 100, OrbNumberColor::red, 25.5},
        {26, 100, 26, 100, OrbNumberColor::yellow, 34.0 * 0.74},
        {51, 100, 51, 100, OrbNumberColor::green, 34.0 * 0.49},
        {130, 100, 100, 100, OrbNumberColor::green, 0.0},
    };
    for (const Case& c : cases) {
        const OrbReading reading = OrbRule::reading(c.current, c.maximum);
        EXPECT_EQ(reading.value, c.shown) << c.current << " of " << c.maximum;
        EXPECT_EQ(reading.maximum, c.shownMaximum) << c.current << " of " << c.maximum;
        EXPECT_EQ(reading.color(), c.color) << c.current << " of " << c.maximum;
        EXPECT_NEAR(reading.coverHeight(34.0), c.cover, 1e-9) << c.current << " of " << c.maximum;
    }
    EXPECT_EQ(OrbRule::percent(130), (OrbReading{100, 100}));
    // A negative height gives no cover at all, not a negative one.
    EXPECT_EQ(OrbReading{}.coverHeight(-4.0), 0.0);
}

}  // namespace
}  // namespace orvane
