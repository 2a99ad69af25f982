#include "ui/ShadowCache.h"

#include "ui/CutCornerPath.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cstdlib>

namespace orvane {
namespace {

constexpr double kCornerRadius = 12;
constexpr double kBlur = 8;
constexpr double kOffsetY = 3;

QImage canvas(QSize size, qreal ratio) {
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    return image;
}

// The shadow blurred from the whole shape at its own size, as a side panel's
// was before long shapes were stretched from a short one.
QImage blurredWhole(const QRectF& panel, QSize size, qreal ratio) {
    QImage silhouette((panel.size() * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    silhouette.setDevicePixelRatio(ratio);
    silhouette.fill(Qt::transparent);
    {
        QPainter shape(&silhouette);
        shape.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(QPointF(0, 0), panel.size()), kCornerRadius, kCornerRadius);
        shape.fillPath(path, Qt::black);
    }
    QImage image = canvas(size, ratio);
    QPainter painter(&image);
    ShadowCache::paintImageShadow(painter, QStringLiteral("test-whole-%1x%2").arg(panel.width()).arg(panel.height()),
                                  silhouette, panel, Qt::black, kBlur, kOffsetY);
    return image;
}

QImage stretched(const QRectF& panel, QSize size, qreal ratio) {
    QImage image = canvas(size, ratio);
    QPainter painter(&image);
    ShadowCache::paintRoundedRect(painter, panel, kCornerRadius, Qt::black, kBlur, kOffsetY);
    return image;
}

int largestAlphaDifference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            largest = std::max(largest, std::abs(qAlpha(a.pixel(x, y)) - qAlpha(b.pixel(x, y))));
        }
    }
    return largest;
}

// A tall panel's shadow stretched from a short one's is the shadow of the
// whole shape: corners, edges and the middle, at either pixel ratio, for a
// panel longer and one shorter than the stretched reference.
TEST(ShadowCacheTest, ARoundedRectsStretchedShadowIsItsWholeShadow) {
    struct Case {
        QSizeF panel;
        qreal ratio;
    };
    for (const Case& c : {Case{{220, 760}, 1.0}, Case{{220, 760}, 2.0}, Case{{40, 30}, 1.0}, Case{{900, 90}, 2.0}}) {
        SCOPED_TRACE(QStringLiteral("%1x%2 @%3").arg(c.panel.width()).arg(c.panel.height()).arg(c.ratio).toStdString());
        const QRectF panel(QPointF(20, 20), c.panel);
        const QSize size = (c.panel + QSizeF(40, 44)).toSize();
        const QImage whole = blurredWhole(panel, size, c.ratio);
        const QImage fromShort = stretched(panel, size, c.ratio);
        // The middle of the long edge really is shaded, not left empty.
        const QPointF edge(panel.left() - kBlur / 2, panel.center().y());
        EXPECT_GT(qAlpha(fromShort.pixel((edge * c.ratio).toPoint())), 8);
        // Scaling the two-pixel middle by a non-integer factor may round one step.
        EXPECT_LE(largestAlphaDifference(whole, fromShort), 2);
    }
}

// Under an opaque plate the shadow's middle is left out; what shows once the
// plate is filled must be exactly what the whole shadow under it gives.
TEST(ShadowCacheTest, AnOpaquePlateHidesTheShadowsMiddleWithoutChangingAPixel) {
    struct Case {
        QSizeF plate;
        double cut;
        qreal ratio;
    };
    const QColor fill(226, 214, 188);
    for (const Case& c : {Case{{420, 900}, 10, 1.0}, Case{{420, 900}, 10, 2.0}, Case{{300, 120}, 6, 1.5},
                          Case{{1100, 64}, 0, 1.0}, Case{{30, 800}, 10, 1.0}}) {
        SCOPED_TRACE(QStringLiteral("%1x%2 cut %3 @%4")
                         .arg(c.plate.width())
                         .arg(c.plate.height())
                         .arg(c.cut)
                         .arg(c.ratio)
                         .toStdString());
        const QRectF plate(QPointF(12.5, 9), c.plate);
        const QSize size = (c.plate + QSizeF(30, 30)).toSize();
        const auto draw = [&](bool opaque, bool filled) {
            QImage image = canvas(size, c.ratio);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            ShadowCache::paint(painter, plate, c.cut, QColor(0, 0, 0, 61), 3, 2, opaque);
            if (filled) {
                painter.fillPath(cutCornerPath(plate, c.cut), fill);
            }
            return image;
        };
        EXPECT_EQ(draw(true, true), draw(false, true));
        // A big plate's middle really is skipped.
        if (c.plate.width() > 100 && c.plate.height() > 100) {
            const QImage bare = draw(true, false);
            EXPECT_EQ(qAlpha(bare.pixel((plate.center() * c.ratio).toPoint())), 0);
            EXPECT_GT(qAlpha(draw(false, false).pixel((plate.center() * c.ratio).toPoint())), 0);
        }
    }
}

}  // namespace
}  // namespace orvane
