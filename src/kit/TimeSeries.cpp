/*
 * Holds the calculations behind a time-series chart: finding points, turning a plot position into
 * a date, thinning dense lines, and working out axis ranges, ticks and value texts. All are free
 * functions without shared state. The three index searches run through bestIndex, and both axis
 * functions take their step from niceStep, though with their own divisors, so their steps can
 * differ.
 */
#include "kit/TimeSeries.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include <fmt/format.h>

namespace orvane {
namespace {

// `better` must be strict: an equal point then never replaces the current best, which gives ties
// to the earliest. The scan visits every point, so unsorted input works.
template <typename Better>
std::optional<std::size_t> bestIndex(std::span<const TimeSeriesPoint> points, Better better) {
    if (points.empty()) {
        return std::nullopt;
    }
    std::size_t best = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (better(points[i], points[best])) {
            best = i;
        }
    }
    return best;
}

// Rounds a step up to 1, 2, 2.5, 5 or 10 times a power of ten: 23.5 splits into 10 and 2.35 and
// becomes 25. The input must be positive, since its logarithm is taken.
double niceStep(double rawStep) {
    const double magnitude = std::pow(10.0, std::floor(std::log10(rawStep)));
    const double fraction = rawStep / magnitude;
    if (fraction <= 1)
        return magnitude;
    if (fraction <= 2)
        return 2 * magnitude;
    if (fraction <= 2.5)
        return 2.5 * magnitude;
    if (fraction <= 5)
        return 5 * magnitude;
    return 10 * magnitude;
}

}  // namespace

std::optional<std::size_t> minPointIndex(std::span<const TimeSeriesPoint> points) {
    return bestIndex(points, [](const TimeSeriesPoint& a, const TimeSeriesPoint& b) { return a.value < b.value; });
}

std::optional<std::size_t> maxPointIndex(std::span<const TimeSeriesPoint> points) {
    return bestIndex(points, [](const TimeSeriesPoint& a, const TimeSeriesPoint& b) { return a.value > b.value; });
}

std::optional<std::size_t> nearestPointIndex(std::span<const TimeSeriesPoint> points, Instant date) {
    const auto distance = [date](const TimeSeriesPoint& p) { return p.date > date ? p.date - date : date - p.date; };
    return bestIndex(points,
                     [&](const TimeSeriesPoint& a, const TimeSeriesPoint& b) { return distance(a) < distance(b); });
}

std::optional<Instant> dateAtPlotX(double x, double plotWidth, Instant domainStart, Instant domainEnd) {
    // The negated tests also turn away a NaN width or position.
    if (!(plotWidth > 0) || !(x >= 0) || x > plotWidth) {
        return std::nullopt;
    }
    const auto span = std::chrono::duration<double>(domainEnd - domainStart).count();
    const auto offset = std::chrono::duration<double>(span * x / plotWidth);
    return domainStart + std::chrono::duration_cast<Instant::duration>(offset);
}

std::vector<ColumnSpan> columnEnvelope(std::span<const KitPoint> points) {
    std::vector<ColumnSpan> spans;
    for (const KitPoint& p : points) {
        // Both 3.2 and 3.9 land on the pixel centre 3.5, so exact comparison is enough. Only the
        // last span is compared, so a line that comes back to a column starts a new span.
        const double column = std::floor(p.x) + 0.5;
        if (!spans.empty() && spans.back().x == column) {
            spans.back().top = std::min(spans.back().top, p.y);
            spans.back().bottom = std::max(spans.back().bottom, p.y);
        } else {
            spans.push_back({column, p.y, p.y});
        }
    }
    return spans;
}

bool hasEnoughHistory(std::size_t valueCount) { return valueCount >= 2; }

std::string timeSeriesAccessibleName(std::string_view yLabel) {
    if (yLabel.empty()) {
        return "Time series chart";
    }
    return std::string(yLabel) + " over time";
}

std::string formatChartValue(double value, const NumberSeparators& separators) {
    if (!std::isfinite(value)) {
        return std::isnan(value) ? "NaN" : (value > 0 ? "∞" : "-∞");
    }
    std::string text = fmt::format("{:.2f}", value);
    const bool negative = text.front() == '-';
    if (negative) {
        text.erase(0, 1);
    }
    const std::size_t point = text.find('.');
    std::string whole = text.substr(0, point);
    std::string fraction = text.substr(point + 1);
    while (!fraction.empty() && fraction.back() == '0') {
        fraction.pop_back();
    }
    std::string grouped;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        // A separator goes in wherever a multiple of three digits remains: 1234567 gets one before
        // the 2 and one before the 5.
        if (i > 0 && (whole.size() - i) % 3 == 0) {
            grouped += separators.grouping;
        }
        grouped += whole[i];
    }
    // A tiny negative such as -0.001 is printed as "-0.00"; this keeps its sign from showing on a
    // plain 0.
    const bool isZero = grouped == "0" && fraction.empty();
    std::string result = (negative && !isZero) ? "-" + grouped : grouped;
    if (!fraction.empty()) {
        result += separators.decimal + fraction;
    }
    return result;
}

std::vector<double> niceAxisTicks(double low, double high, int desiredCount) {
    std::vector<double> ticks;
    if (!std::isfinite(low) || !std::isfinite(high) || high <= low || desiredCount < 1) {
        return ticks;
    }
    const double step = niceStep((high - low) / desiredCount);
    // The small tolerance keeps a bound that is a multiple of the step from being lost to
    // floating-point error. From 3 to 97 with 5 wanted, 18.8 becomes a step of 20 and the ticks
    // are 20, 40, 60 and 80.
    const double first = std::ceil(low / step - 1e-9) * step;
    for (double tick = first; tick <= high + step * 1e-9; tick += step) {
        ticks.push_back(std::abs(tick) < step * 1e-9 ? 0.0 : tick);
    }
    return ticks;
}

AxisRange valueAxisRange(double dataLow, double dataHigh) {
    if (!std::isfinite(dataLow) || !std::isfinite(dataHigh)) {
        return {0, 1};
    }
    if (dataHigh <= dataLow) {
        // A flat series at 50 gets 45 to 55; at 0 a tenth would be nothing, so the pad is 1.
        const double pad = dataLow == 0 ? 1 : std::abs(dataLow) * 0.1;
        return {dataLow - pad, dataHigh + pad};
    }
    // Data from 3 to 97 gives 23.5, a step of 25 and the range 0 to 100.
    const double step = niceStep((dataHigh - dataLow) / 4);
    return {std::floor(dataLow / step) * step, std::ceil(dataHigh / step) * step};
}

}  // namespace orvane
