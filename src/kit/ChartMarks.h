#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "kit/ColorToken.h"
#include "kit/LowPolyPanelShape.h"

namespace orvane {

// One cubic Bézier piece of a curve, from the previous piece's end (or the
// first point) through two control points to `end`.
struct CubicSegment {
    KitPoint control1;
    KitPoint control2;
    KitPoint end;
    friend constexpr bool operator==(CubicSegment, CubicSegment) = default;
};

// A centripetal Catmull-Rom curve (alpha 0.5) through every point, as Bézier
// pieces: it passes through each point and never loops or overshoots at
// uneven spacing. Repeated points give straight pieces, never NaN.
std::vector<CubicSegment> centripetalCatmullRom(std::span<const KitPoint> points);

// A plot coordinate held inside [low, high]; NaN lands on `low`. Painting
// far outside the widget (a wave of 10^18 on a fixed scale) stays finite.
double clampChartCoordinate(double value, double low, double high);

// An axis value on a fraction scale as a whole percentage: 0.6 gives "60%".
std::string percentAxisLabel(double fraction);

// The colour of the series at a position, for charts with one colour per
// category; the palette repeats after its last colour.
ColorToken chartCategoryColor(std::size_t position);

}  // namespace orvane
