/*
 * Derives positions in a grid from an item count, a column count and an integer scale, as points
 * from the grid's top-left corner.
 */
#include "features/practice/PrayerBookLayout.h"

#include <algorithm>

namespace orvane {

std::pair<double, double> PrayerBookLayout::contentSize() const {
    if (itemCount < 1 || columns < 1) {
        return {0.0, 0.0};
    }
    const double s = scale;
    const auto shownColumns = static_cast<double>(std::min(itemCount, columns));
    // Rounds up so that a part-filled last row counts: 29 items in 5 columns give 33 / 5 = 6 rows.
    const auto rows = static_cast<double>((itemCount + columns - 1) / columns);
    return {cellSide * s * shownColumns + cellGap * s * std::max(shownColumns - 1, 0.0),
            cellSide * s * rows + cellGap * s * std::max(rows - 1, 0.0)};
}

std::pair<double, double> PrayerBookLayout::cellCentre(std::int64_t index) const {
    const double s = scale;
    // At least one column, so the division and remainder below never divide by zero.
    const std::int64_t across = std::max<std::int64_t>(columns, 1);
    const auto column = static_cast<double>(index % across);
    const auto row = static_cast<double>(index / across);
    const double pitch = (cellSide + cellGap) * s;
    return {cellSide / 2.0 * s + pitch * column, cellSide / 2.0 * s + pitch * row};
}

std::pair<double, double> PrayerBookLayout::tooltipCentre(std::int64_t index, int textScale) const {
    const double s = scale;
    const std::int64_t across = std::max<std::int64_t>(columns, 1);
    const auto row = static_cast<double>(index / across);
    const double offset = 9.0 * textScale;
    // Row 0 measures down from its cells' bottom edge, later rows up from their top edge: with
    // both scales 1, row 0 gives 34 + 9 = 43 and row 1 gives 37 - 9 = 28.
    const double y = row == 0 ? cellSide * s + offset : (cellSide + cellGap) * s * row - offset;
    return {cellCentre(index).first, y};
}

}  // namespace orvane
