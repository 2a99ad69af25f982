#include "ui/PanelPictureCache.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "support/ImageDifference.h"
#include "ui/SurfacePainter.h"

namespace orvane {
namespace {

QImage plateCanvas(QSize size, qreal ratio) {
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    // A coloured ground, so the shadow and the plate are laid over something.
    image.fill(QColor(40, 90, 140));
    return image;
}

using testing::largestChannelDifference;

// A plate laid from its picture is the plate drawn in place: shadow, lift
// and outlines where they were, for each look, at either pixel ratio, under
// a translated painter, a see-through one, at a height of a fraction of a
// pixel, and with the painter's own hints; where the picture would not land
// on whole pixels the plate is drawn in place. Plates of several heights
// and looks at one width share the cache in any order.
TEST(PanelPictureCacheTest, APlateFromItsPictureIsThePlateDrawnInPlace) {
    struct Case {
        const char* name;
        QRectF plate;
        QPointF translation;
        qreal ratio;
        bool selected;
        bool hovered;
        bool dark;
        qreal opacity = 1.0;
    };
    const Case cases[] = {
        {"resting", {20, 14, 300, 72}, {0, 0}, 1.0, false, false, true},
        {"hovered lifts", {20, 14, 300, 72}, {0, 0}, 1.0, false, true, true},
        {"selected, light", {20, 14, 300, 72}, {0, 0}, 1.0, true, false, false},
        {"double ratio", {20, 14, 300, 72}, {0, 0}, 2.0, false, true, false},
        {"translated row", {3, 2, 300, 72}, {17, 40}, 1.0, true, true, true},
        {"half-pixel plate drawn in place", {20.5, 14, 300, 72}, {0, 0}, 1.0, false, false, true},
        {"dimmed card", {3, 2, 300, 72}, {17, 40}, 1.0, false, false, true, 0.82},
        {"dimmed, double ratio, light", {20, 14, 300, 90}, {0, 0}, 2.0, false, true, false, 0.5},
        {"fractional height", {3, 2, 300, 101.37}, {0, 12}, 1.0, false, false, true},
        {"fractional height, dimmed", {3, 2, 300, 101.37}, {0, 12}, 2.0, false, false, true, 0.82},
        {"resting again after the others", {20, 14, 300, 72}, {0, 0}, 1.0, false, false, true},
    };
    PanelPictureCache cache;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PanelSurfaceState state;
        state.interactive = true;
        state.selected = c.selected;
        state.hovering = c.hovered;
        const QSize size(360, 140);
        const auto paint = [&](const std::function<void(QPainter&)>& draw) {
            QImage image = plateCanvas(size, c.ratio);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.translate(c.translation);
            painter.setOpacity(c.opacity);
            draw(painter);
            painter.end();
            return image;
        };
        const QImage direct = paint([&](QPainter& painter) {
            SurfacePainter::paintPanel(painter, c.plate, state, 8, true, c.dark, c.hovered ? 1.0 : 0.0);
        });
        const auto fromCache = [&](QPainter& painter) {
            cache.paintPanel(painter, c.plate, state, 8, true, c.dark, c.hovered);
        };
        const QImage first = paint(fromCache);
        // The second lays the picture the first made.
        const QImage cached = paint(fromCache);
        EXPECT_EQ(first, cached);
        // Laying a ready picture rounds each translucent layer once more.
        EXPECT_LE(largestChannelDifference(direct, cached), 4);
        // The plate really was drawn, not left empty.
        EXPECT_GT(largestChannelDifference(direct, plateCanvas(size, c.ratio)), 20);
    }
}

}  // namespace
}  // namespace orvane
