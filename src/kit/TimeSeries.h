#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Instant.h"
#include "kit/LowPolyPanelShape.h"

namespace orvane {

struct TimeSeriesPoint {
    Instant date;
    double value = 0;
};

// One date of the shaded low-to-high band of a time-series chart.
struct OrvaneTimeSeriesBandPoint {
    Instant date;
    double low = 0;
    double high = 0;
    friend bool operator==(const OrvaneTimeSeriesBandPoint&, const OrvaneTimeSeriesBandPoint&) = default;
};

// Index of the smallest / largest value; the earliest in array order wins ties.
std::optional<std::size_t> minPointIndex(std::span<const TimeSeriesPoint> points);
std::optional<std::size_t> maxPointIndex(std::span<const TimeSeriesPoint> points);
// Index of the point whose date is nearest; the earliest in array order wins ties.
std::optional<std::size_t> nearestPointIndex(std::span<const TimeSeriesPoint> points, Instant date);

// The instant under a horizontal position of the plot, x measured from its
// left edge; nothing outside [0, plotWidth] or for a plot without width.
std::optional<Instant> dateAtPlotX(double x, double plotWidth, Instant domainStart, Instant domainEnd);

// The vertical extent of a dense screen polyline in each pixel column it
// crosses, for runs of consecutive points in one column. Filling the
// envelope draws a line or band denser than the pixels at a fraction of the
// cost of stroking every point.
struct ColumnSpan {
    double x;
    double top;
    double bottom;
    friend constexpr bool operator==(ColumnSpan, ColumnSpan) = default;
};
std::vector<ColumnSpan> columnEnvelope(std::span<const KitPoint> points);

// Charts need two values to draw a line.
bool hasEnoughHistory(std::size_t valueCount);
inline constexpr std::string_view notEnoughHistoryText = "Not enough history";

// "Time series chart", or the quantity followed by " over time".
std::string timeSeriesAccessibleName(std::string_view yLabel);

struct NumberSeparators {
    std::string decimal = ".";
    std::string grouping = ",";
};

// A chart value with grouping and at most two fraction digits (trailing
// zeros dropped), halves rounded to even: 1234.567 gives "1,234.57".
std::string formatChartValue(double value, const NumberSeparators& separators = {});

// About `desiredCount` round axis values covering [low, high].
std::vector<double> niceAxisTicks(double low, double high, int desiredCount);

// The range a value axis shows: the data range widened to round ticks, and
// opened around a flat series so the line sits mid-plot.
struct AxisRange {
    double low;
    double high;
};
AxisRange valueAxisRange(double dataLow, double dataHigh);

}  // namespace orvane
