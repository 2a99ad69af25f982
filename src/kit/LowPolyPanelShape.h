#pragma once

#include <array>
#include <optional>

namespace orvane {

struct KitPoint {
    double x = 0;
    double y = 0;
    friend constexpr bool operator==(KitPoint, KitPoint) = default;
};

// A rectangle with y growing downward.
struct KitRect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

// The cut-corner outline of every framed surface: a rectangle whose corners
// are chamfered at 45 degrees, giving an octagon.
struct LowPolyPanelShape {
    double cornerCut = 0;
    double insetAmount = 0;

    // A copy drawn further inside its rectangle by the given amount.
    LowPolyPanelShape inset(double amount) const { return {cornerCut, insetAmount + amount}; }

    // Eight vertices clockwise from the top edge just right of the top-left
    // cut; nothing when the inset rectangle has no area. Coinciding vertices
    // are kept so that every outline has the same eight points.
    std::optional<std::array<KitPoint, 8>> outline(const KitRect& rect) const;
};

}  // namespace orvane
