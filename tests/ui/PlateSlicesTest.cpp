#include "ui/PlateSlices.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <functional>

#include "support/ImageDifference.h"
#include "ui/SurfacePainter.h"

namespace orvane {
namespace {

using testing::largestChannelDifference;

QImage slicedPlateGround(QSize size, qreal ratio) {
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(QColor(40, 90, 140));
    return image;
}

// A plate laid from slices is the plate drawn in place, pixel for pixel but
// where an antialiased outline crosses the shadow (there the picture blends
// the outline over its own shadow before the ground, which rounds once more,
// at most one step): every size from the smallest sliced one to a timeline
// panel, every look, corner cut and whole ratio. Where slices would not land
// on whole pixels or the plate is smaller than them it is drawn in place.
// One cache serves all cases in turn, more looks than it keeps.
TEST(PlateSlicesTest, APlateLaidFromSlicesIsThePlateDrawnInPlace) {
    const double smallest = PlateSlices::smallestSide(panelCornerCut);
    struct Case {
        const char* name;
        QRectF plate;
        bool sliced;
        qreal ratio = 1;
        bool dark = true;
        bool selected = false;
        bool hovered = false;
        bool enabled = true;
        double cornerCut = panelCornerCut;
        OrvaneSurfaceRole role = OrvaneSurfaceRole::standard;
        QPointF translation{0, 0};
        qreal scale = 1;
    };
    const Case cases[] = {
        {"smallest sliced", {20, 14, smallest, smallest}, true},
        {"narrower than the slices, in place", {20, 14, smallest - 1, 300}, false},
        {"timeline panel", {20, 14, 800, 600}, true},
        {"timeline panel, double ratio, light", {20, 14, 800, 600}, true, 2, false},
        {"wide header, light", {20, 14, 900, 72}, true, 1, false, false, false, true, panelCornerCut,
         OrvaneSurfaceRole::header},
        {"tall raised", {20, 14, 120, 700}, true, 1, true, false, false, true, panelCornerCut,
         OrvaneSurfaceRole::raised},
        {"selected", {20, 14, 640, 400}, true, 1, true, true},
        {"selected, double ratio, light", {20, 14, 640, 400}, true, 2, false, true},
        {"hovered lifts", {20, 14, 640, 400}, true, 1, true, false, true},
        {"hovered, double ratio", {20, 14, 640, 400}, true, 2, true, false, true},
        {"disabled is dimmed", {20, 14, 640, 400}, true, 1, true, false, false, false},
        {"disabled, light", {20, 14, 640, 400}, true, 1, false, false, false, false},
        {"card corner cut", {20, 14, 500, 300}, true, 1, true, false, false, true, cardCornerCut},
        {"square corners, double ratio", {20, 14, 500, 300}, true, 2, true, false, false, true, 0},
        {"deep corner cut", {20, 14, 500, 300}, true, 1, true, false, true, true, 30},
        {"translated by whole pixels", {3, 2, 700, 500}, true, 1, true, false, false, true, panelCornerCut,
         OrvaneSurfaceRole::standard, {17, 9}},
        {"half-pixel position, in place", {20.5, 14, 800, 600}, false},
        {"fractional size, in place", {20, 14, 800, 600.5}, false},
        {"scaled painter, in place", {10, 8, 500, 400}, false, 1, true, false, false, true, panelCornerCut,
         OrvaneSurfaceRole::standard, {0, 0}, 1.5},
        {"timeline panel again after the others", {20, 14, 800, 600}, true},
    };
    PlateSlices slices;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PanelSurfaceState state{c.role, c.selected, true, c.hovered};
        const QSize size = (c.plate.size() * c.scale).toSize() + QSize(40, 40) +
                           QSize(static_cast<int>(c.translation.x()), static_cast<int>(c.translation.y())) +
                           QSize(static_cast<int>(c.plate.x()), static_cast<int>(c.plate.y()));
        const auto paint = [&](const std::function<void(QPainter&)>& draw) {
            QImage image = slicedPlateGround(size, c.ratio);
            QPainter painter(&image);
            painter.translate(c.translation);
            painter.scale(c.scale, c.scale);
            draw(painter);
            painter.end();
            return image;
        };
        const QImage direct = paint([&](QPainter& painter) {
            SurfacePainter::paintPanel(painter, c.plate, state, c.cornerCut, c.enabled, c.dark, c.hovered ? 1.0 : 0.0);
        });
        bool sliced = false;
        const QImage laid = paint([&](QPainter& painter) {
            sliced = slices.paintPanel(painter, c.plate, state, c.cornerCut, c.enabled, c.dark, c.hovered);
        });
        EXPECT_EQ(sliced, c.sliced);
        EXPECT_LE(largestChannelDifference(direct, laid), 1);
        // The plate really was drawn, not left empty.
        EXPECT_GT(largestChannelDifference(direct, slicedPlateGround(size, c.ratio)), 20);
    }
}

}  // namespace
}  // namespace orvane
