/*
 * Computes the eight corners of a chamfered panel in one pass: shrink the rectangle by the inset,
 * limit the cut, then list the points.
 */
#include "kit/LowPolyPanelShape.h"

#include <algorithm>

namespace orvane {

std::optional<std::array<KitPoint, 8>> LowPolyPanelShape::outline(const KitRect& rect) const {
    const double left = rect.x + insetAmount;
    const double top = rect.y + insetAmount;
    const double width = rect.width - 2 * insetAmount;
    const double height = rect.height - 2 * insetAmount;
    // Written as negations so that NaN sizes also give no outline.
    if (!(width > 0) || !(height > 0)) {
        return std::nullopt;
    }
    const double right = left + width;
    const double bottom = top + height;
    // The inset shortens the cut as well, and half the shorter side caps it so that edges don't
    // cross: cut 12 and inset 2 on a 100 by 20 rectangle give min(10, 8) = 8.
    const double cut = std::min(std::max(cornerCut - insetAmount, 0.0), std::min(width, height) * 0.5);
    return std::array<KitPoint, 8>{{
        {left + cut, top},
        {right - cut, top},
        {right, top + cut},
        {right, bottom - cut},
        {right - cut, bottom},
        {left + cut, bottom},
        {left, bottom - cut},
        {left, top + cut},
    }};
}

}  // namespace orvane
