/*
 * Places boxes in lines from their sizes alone and reports the extent they cover. One pass carries
 * the next position, the current line's height and the widest line so far.
 */
#include "features/dps/UpgradePlannerFlowLayout.h"

#include <algorithm>

namespace orvane::UpgradePlannerFlowLayout {

Arrangement arrange(const std::vector<int>& widths, const std::vector<int>& heights, std::optional<int> available,
                    int spacing) {
    Arrangement arrangement;
    const std::size_t count = std::min(widths.size(), heights.size());
    if (count == 0) {
        return arrangement;
    }
    int x = 0;
    int y = 0;
    int lineHeight = 0;
    int widest = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const int w = widths[i];
        const int h = heights[i];
        // With 100 available and spacing 10, widths 40 and 50 end exactly at 100 and share a line;
        // a third box wraps.
        if (x > 0 && available && x + w > *available) {
            y += lineHeight + spacing;
            x = 0;
            lineHeight = 0;
        }
        arrangement.origins.push_back({x, y});
        lineHeight = std::max(lineHeight, h);
        x += w + spacing;
        // x already includes the trailing spacing, which must not count towards the width.
        widest = std::max(widest, x - spacing);
    }
    arrangement.width = widest;
    arrangement.height = y + lineHeight;
    return arrangement;
}

}  // namespace orvane::UpgradePlannerFlowLayout
