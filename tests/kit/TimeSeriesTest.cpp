/*
 * Tests the arithmetic behind a time series chart: picking points, formatting values, mapping
 * positions to dates, reducing points to pixel columns and choosing axis ticks. The functions take
 * plain points and numbers, so no chart is drawn. Index lookups return an optional that is empty
 * when there are no points.
 */
#include <gtest/gtest.h>

#include <vector>

#include "kit/TimeSeries.h"

namespace orvane {
namespace {

using namespace std::chrono_literals;

Instant hoursIn(int hours) { return Instant{} + std::chrono::hours(hours); }

TEST(TimeSeriesTest, ExtremesPreferTheEarliestOfEqualValues) {
    // The low value 3 appears at indexes 1 and 3 and the high value 5 at 0 and 2, so a comparison
    // that lets later equals win would return the wrong index.
    const std::vector<TimeSeriesPoint> points{{hoursIn(0), 5}, {hoursIn(1), 3}, {hoursIn(2), 5}, {hoursIn(3), 3}};
    EXPECT_EQ(minPointIndex(points), 1u);
    EXPECT_EQ(maxPointIndex(points), 0u);
    EXPECT_FALSE(minPointIndex({}));
    EXPECT_FALSE(nearestPointIndex({}, hoursIn(0)));
}

TEST(TimeSeriesTest, NearestPointWithEqualDatesIsTheEarlierInArrayOrder) {
    // The dates are deliberately out of order, so a binary search would not work here. For hour 5
    // the two points at hour 4 are equally near, and index 1 wins over index 2.
    const std::vector<TimeSeriesPoint> points{{hoursIn(10), 1}, {hoursIn(4), 2}, {hoursIn(4), 3}, {hoursIn(0), 4}};
    EXPECT_EQ(nearestPointIndex(points, hoursIn(5)), 1u);
    EXPECT_EQ(nearestPointIndex(points, hoursIn(4)), 1u);
    // Exactly between two dates: the earlier element of the array wins.
    EXPECT_EQ(nearestPointIndex(points, hoursIn(2)), 1u);
    EXPECT_EQ(nearestPointIndex(points, hoursIn(100)), 0u);
}

TEST(TimeSeriesTest, FormatsValuesWithGroupingAndUpToTwoDecimals) {
    // Trailing zeros are dropped, and rounding comes before grouping, so 999.999 becomes 1,000.
    // -0.001 rounds to zero and must lose its minus sign.
    const std::pair<double, const char*> cases[] = {
        {1234.567, "1,234.57"}, {1234, "1,234"},    {0.5, "0.5"}, {-1234567.1, "-1,234,567.1"},
        {-0.001, "0"},          {999.999, "1,000"}, {12, "12"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(formatChartValue(value), text) << value;
    }
    // The decimal separator comes first in the pair and the grouping separator second.
    EXPECT_EQ(formatChartValue(1234.5, {",", "."}), "1.234,5");
}

TEST(TimeSeriesTest, PlotPositionsMapToDatesOnlyInsideThePlot) {
    EXPECT_EQ(dateAtPlotX(0, 100, hoursIn(0), hoursIn(10)), hoursIn(0));
    EXPECT_EQ(dateAtPlotX(50, 100, hoursIn(0), hoursIn(10)), hoursIn(5));
    // Both ends of the plot belong to it, so x = 100 maps to the last date. Positions outside give
    // no date, and neither does a plot of zero width, where the position could not be turned into
    // a fraction.
    EXPECT_EQ(dateAtPlotX(100, 100, hoursIn(0), hoursIn(10)), hoursIn(10));
    EXPECT_FALSE(dateAtPlotX(-0.5, 100, hoursIn(0), hoursIn(10)));
    EXPECT_FALSE(dateAtPlotX(100.5, 100, hoursIn(0), hoursIn(10)));
    EXPECT_FALSE(dateAtPlotX(0, 0, hoursIn(0), hoursIn(10)));
}

TEST(TimeSeriesTest, EnvelopeSpansEachColumnRun) {
    // A column is the whole part of x, reported at its centre with the lowest and highest y. The
    // first three points share column 0 and give 2 to 9. The last point returns to column 0 after
    // column 1 and starts a new span, since just neighbouring points are merged.
    const std::vector<KitPoint> points{{0.0, 5}, {0.2, 2}, {0.9, 9}, {1.5, 3}, {0.5, 4}};
    const std::vector<ColumnSpan> expected{{0.5, 2, 9}, {1.5, 3, 3}, {0.5, 4, 4}};
    EXPECT_EQ(columnEnvelope(points), expected);
    EXPECT_TRUE(columnEnvelope({}).empty());
}

TEST(TimeSeriesTest, AccessibleNameNamesTheQuantity) {
    // An empty quantity falls back to a general name instead of leaving a gap before "over time".
    EXPECT_EQ(timeSeriesAccessibleName(""), "Time series chart");
    EXPECT_EQ(timeSeriesAccessibleName("Price"), "Price over time");
    EXPECT_FALSE(hasEnoughHistory(1));
    EXPECT_TRUE(hasEnoughHistory(2));
}

TEST(TimeSeriesTest, AxisTicksAreRoundAndInsideTheRange) {
    EXPECT_EQ(niceAxisTicks(0, 100, 5), (std::vector<double>{0, 20, 40, 60, 80, 100}));
    // Ticks are multiples of the step, here 5, and do not start at the lower bound: 3 and 27 are
    // left out because they are not round.
    EXPECT_EQ(niceAxisTicks(3, 27, 5), (std::vector<double>{5, 10, 15, 20, 25}));
    EXPECT_TRUE(niceAxisTicks(5, 5, 5).empty());
    // Equal bounds give no ticks, so valueAxisRange must widen a flat series on both sides before
    // ticks are chosen.
    const AxisRange flat = valueAxisRange(7, 7);
    EXPECT_LT(flat.low, 7);
    EXPECT_GT(flat.high, 7);
    const AxisRange range = valueAxisRange(3, 27);
    EXPECT_LE(range.low, 3);
    EXPECT_GE(range.high, 27);
}

}  // namespace
}  // namespace orvane
