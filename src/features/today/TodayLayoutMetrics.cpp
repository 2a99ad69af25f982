/*
 * Splits the page's height into strip and grid, the grid's width into three columns, and a side
 * column's height into two panels. Gaps are taken off before the shares apply, so in the plain
 * splits the parts and gaps add up to the space given.
 */
#include "features/today/TodayLayoutMetrics.h"

#include <algorithm>

namespace orvane {

TodayLayoutMetrics TodayLayoutMetrics::forPageHeight(double height) {
    TodayLayoutMetrics metrics;
    const double available = height - 150;
    // A height of 650 leaves 500: the strip gets 100 and the grid 500 - 100 - 12 = 388. A height
    // of 500 leaves 350, so the strip is 88 and the grid 280.
    metrics.stripHeight = available < 380 ? 88 : std::clamp(0.2 * available, 88.0, 110.0);
    metrics.panelHeight = std::max(std::max(available, 380.0) - metrics.stripHeight - 12, 280.0);
    return metrics;
}

TodayLayoutMetrics::Columns TodayLayoutMetrics::columns(double gridWidth, double spacing) {
    // A grid narrower than its two gaps gets zero widths instead of negative ones.
    const double available = std::max(gridWidth - 2 * spacing, 0.0);
    const double left = available * 0.328;
    return {.left = left, .side = (available - left) * 0.5};
}

TodayLayoutMetrics::Stack TodayLayoutMetrics::stack(double panelHeight, double spacing) {
    const double available = panelHeight - spacing;
    const double top = available * 0.56;
    return {.top = top, .bottom = available - top};
}

TodayLayoutMetrics::Stack TodayLayoutMetrics::stack(double panelHeight, double spacing, double topMinimum,
                                                    double bottomMinimum) {
    const double available = panelHeight - spacing;
    Stack fitted = stack(panelHeight, spacing);
    // A panel short of its need takes it from the other while that one still fits.
    if (fitted.bottom < bottomMinimum) {
        // With 400 available the split is 224 and 176; a bottom minimum of 200 makes it 200 and
        // 200, and a top minimum of 220 then gives 220 and 200, exceeding the space by 20.
        fitted.bottom = bottomMinimum;
        fitted.top = std::max(available - fitted.bottom, topMinimum);
    }
    if (fitted.top < topMinimum) {
        fitted.top = topMinimum;
        fitted.bottom = std::max(available - fitted.top, bottomMinimum);
    }
    return fitted;
}

}  // namespace orvane
