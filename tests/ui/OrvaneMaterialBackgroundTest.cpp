#include "ui/OrvaneMaterialBackground.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "ui/OrvaneTheme.h"

namespace orvane {
namespace {

// How many pixels of a region differ from the flat base colour: the fibres.
int texturedPixels(const QImage& image, const QRect& region, QRgb base) {
    int count = 0;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x) {
            count += image.pixel(x, y) != base ? 1 : 0;
        }
    }
    return count;
}

// The texture repeats across frames larger than its tile, at either pixel
// ratio: the far corner of a wide frame is as textured as its origin.
TEST(OrvaneMaterialBackgroundTest, TheSuedeCoversFramesLargerThanItsTile) {
    for (const qreal ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        const QSize frame(1700, 1100);
        QImage image(frame * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        {
            QPainter painter(&image);
            OrvaneMaterialBackground::paint(painter, QRect(QPoint(0, 0), frame), ColorToken::bgVoid, 0.18, true);
        }
        const QRgb base = OrvaneTheme::color(ColorToken::bgVoid, true).rgb();
        const QRect origin(0, 0, 200, 200);
        const QRect farCorner(image.width() - 200, image.height() - 200, 200, 200);
        EXPECT_GT(texturedPixels(image, origin, base), 100);
        EXPECT_GT(texturedPixels(image, farCorner, base), 100);
    }
}

// A texture of no strength leaves the base colour alone.
TEST(OrvaneMaterialBackgroundTest, NoStrengthPaintsTheFlatBase) {
    QImage image(QSize(300, 200), QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&image);
        OrvaneMaterialBackground::paint(painter, image.rect(), ColorToken::bgSidebar, 0.0, false);
    }
    const QRgb base = OrvaneTheme::color(ColorToken::bgSidebar, false).rgb();
    EXPECT_EQ(texturedPixels(image, image.rect(), base), 0);
}

}  // namespace
}  // namespace orvane
