#pragma once

#include <cstdint>
#include <utility>

namespace orvane {

// A grid of equal square cells, 34 × scale points each and 3 × scale apart,
// filled row by row.
struct PrayerBookLayout {
    static constexpr int cellSide = 34;
    static constexpr int cellGap = 3;
    static constexpr int bookColumns = 5;

    std::int64_t itemCount = 0;
    std::int64_t columns = bookColumns;
    int scale = 1;

    // Zero for no items.
    std::pair<double, double> contentSize() const;
    std::pair<double, double> cellCentre(std::int64_t index) const;
    // The centre of a prayer's name box: below a top-row cell, above any other,
    // 9 × textScale points off the cell's edge.
    std::pair<double, double> tooltipCentre(std::int64_t index, int textScale) const;
};

}  // namespace orvane
