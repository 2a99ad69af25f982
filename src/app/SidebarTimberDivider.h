#pragma once

#include <QRectF>

class QPainter;

namespace orvane {

// The wooden rail down the right edge of the sidebar panel: its artwork
// stretched to fill the slot, whatever its own proportions. The panel paints
// it inside its rounded clip; a missing picture leaves the slot empty.
class SidebarTimberDivider {
public:
    static constexpr const char* assetName = "SidebarTimberRail";

    static void paint(QPainter& painter, const QRectF& slot);
};

}  // namespace orvane
