#include "ui/OrvanePanel.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

#include "support/ImageDifference.h"
#include "ui/OrvaneTheme.h"

namespace orvane {
namespace {

const QColor kGround(40, 90, 140);

using testing::largestChannelDifference;

// Only `area` of the panel painted again over its ground, as Qt repaints
// the part of a panel under a child that changed.
QImage repaintedPart(OrvanePanel& panel, const QRect& area, QImage whole) {
    QPainter painter(&whole);
    painter.fillRect(area, kGround);
    painter.end();
    panel.render(&whole, area.topLeft(), QRegion(area), QWidget::RenderFlags());
    return whole.copy(area);
}

// A part repainted on its own looks as it does in the whole panel: deep
// inside the plate (the quick fill), across an edge, across a cut corner,
// for each look, in the light and the dark. The whole panel is its first
// paint (laid from slices); the part is painted once it kept its size, from
// the plate's picture in a card-sized panel and from slices in a larger one.
TEST(OrvanePanelTest, APartRepaintedAloneMatchesThePanelPaintedWhole) {
    struct Case {
        const char* name;
        QRect area;
        bool selected;
        bool dark;
        // Drawn in place, the shadow's antialiased edge may round a step differently under a clip.
        int tolerance = 0;
        QSize size{360, 260};
    };
    const Case cases[] = {
        {"inside", {60, 60, 200, 120}, false, true},
        {"inside, selected, light", {60, 60, 200, 120}, true, false},
        {"across the left edge", {0, 60, 80, 40}, false, true, 2},
        {"across the top-left cut corner", {0, 0, 40, 40}, false, false, 2},
        {"just inside the corner's reach", {14, 14, 60, 60}, true, true},
        {"card-sized, across the top-left cut corner", {0, 0, 40, 40}, false, true, 0, {180, 110}},
        {"card-sized, across the right edge", {140, 30, 40, 40}, true, false, 0, {180, 110}},
        {"card-sized, inside", {40, 30, 80, 40}, false, true, 0, {180, 110}},
    };
    for (const auto& c : cases) {
        OrvanePanel panel(OrvaneSurfaceRole::standard, c.selected, false);
        panel.resize(c.size);
        OrvaneTheme::applyScheme(&panel, c.dark);
        QImage whole(panel.size(), QImage::Format_ARGB32_Premultiplied);
        whole.fill(kGround);
        panel.render(&whole, QPoint(), QRegion(), QWidget::RenderFlags());
        const QImage part = repaintedPart(panel, c.area, whole);
        EXPECT_LE(largestChannelDifference(part, whole.copy(c.area)), c.tolerance) << c.name;
    }
}

}  // namespace
}  // namespace orvane
