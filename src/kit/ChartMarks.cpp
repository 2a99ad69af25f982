/*
 * Prepares chart data for painting: smooth curves through points, bounded coordinates, axis labels
 * and series colours. The functions are independent and keep no state; those that take a bare
 * number also deal with NaN.
 */
#include "kit/ChartMarks.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace orvane {
namespace {

// The weights passed in add up to the divisor, so the result is a true weighted average and moves
// along with the points.
KitPoint chartPointBlend(KitPoint a, double wa, KitPoint b, double wb, KitPoint c, double wc, double divisor) {
    return {(a.x * wa + b.x * wb + c.x * wc) / divisor, (a.y * wa + b.y * wb + c.y * wc) / divisor};
}

// |b - a| to the power 0.5: the centripetal knot spacing.
double chartKnotSpacing(KitPoint a, KitPoint b) { return std::sqrt(std::hypot(b.x - a.x, b.y - a.y)); }

}  // namespace

// Gives one piece fewer than there are points; fewer than two points give none.
std::vector<CubicSegment> centripetalCatmullRom(std::span<const KitPoint> points) {
    std::vector<CubicSegment> segments;
    if (points.size() < 2) {
        return segments;
    }
    segments.reserve(points.size() - 1);
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        // The ends repeat their own point as the missing neighbour.
        const KitPoint p0 = points[i == 0 ? 0 : i - 1];
        const KitPoint p1 = points[i];
        const KitPoint p2 = points[i + 1];
        const KitPoint p3 = points[i + 2 < points.size() ? i + 2 : i + 1];
        const double d1 = chartKnotSpacing(p0, p1);
        const double d2 = chartKnotSpacing(p1, p2);
        const double d3 = chartKnotSpacing(p2, p3);
        // Starts as a straight piece with its control points on the ends. Each is replaced only
        // when its knot spacings are above zero, which also keeps the divisors from being zero.
        CubicSegment segment{p1, p2, p2};
        if (d2 > 0) {
            if (d1 > 0) {
                // With all spacings 1 this is (p2 - p0 + 6 * p1) / 6, that is p1 plus a sixth of
                // the way from p0 to p2. On the first piece p0 equals p1, so d1 is 0 and the
                // control point stays on p1.
                segment.control1 = chartPointBlend(p2, d1 * d1, p0, -d2 * d2, p1, 2 * d1 * d1 + 3 * d1 * d2 + d2 * d2,
                                                   3 * d1 * (d1 + d2));
            }
            if (d3 > 0) {
                segment.control2 = chartPointBlend(p1, d3 * d3, p3, -d2 * d2, p2, 2 * d3 * d3 + 3 * d3 * d2 + d2 * d2,
                                                   3 * d3 * (d3 + d2));
            }
        }
        segments.push_back(segment);
    }
    return segments;
}

double clampChartCoordinate(double value, double low, double high) {
    // std::clamp would hand NaN back, since comparisons with it are false. It also requires that
    // low is not above high.
    if (std::isnan(value)) {
        return low;
    }
    return std::clamp(value, low, high);
}

std::string percentAxisLabel(double fraction) {
    if (!std::isfinite(fraction)) {
        return "";
    }
    // The clamp keeps the cast within the range of long long. Rounding matters because 0.29 * 100
    // comes out just below 29 and the cast alone would give 28.
    const double percent = std::round(std::clamp(fraction, -1e6, 1e6) * 100);
    return fmt::format("{}%", static_cast<long long>(percent));
}

ColorToken chartCategoryColor(std::size_t position) {
    static constexpr std::array palette{ColorToken::accentAmber, ColorToken::accentMoss,   ColorToken::accentClay,
                                        ColorToken::accentWine,  ColorToken::borderBronze, ColorToken::textSecondary};
    // Position 6 wraps round to accentAmber, the colour of position 0.
    return palette[position % palette.size()];
}

}  // namespace orvane
