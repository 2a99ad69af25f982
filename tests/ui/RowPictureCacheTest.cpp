#include "ui/RowPictureCache.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "support/ImageDifference.h"
#include "ui/OrvaneTheme.h"

namespace orvane {
namespace {

using testing::largestChannelDifference;

// What a list row draws: a see-through plate with a shadowed outline, a
// faint divider and grey-antialiased texts, all inside its rectangle.
void drawRow(QPainter& painter, const QRect& rect, const QString& title) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRect(rect.left(), rect.top() + 2, rect.width(), 1), QColor(200, 190, 170, 90));
    QPainterPath plate;
    plate.addRoundedRect(QRectF(rect).adjusted(4.5, 6.5, -4.5, -3.5), 6, 6);
    painter.setPen(QPen(QColor(230, 200, 120, 160), 1.2));
    painter.setBrush(QColor(20, 22, 26, 210));
    painter.drawPath(plate);
    painter.setFont(RowPictureCache::withoutSubpixelText(OrvaneTheme::font(TextStyle::body)));
    painter.setPen(QColor(235, 225, 205));
    painter.drawText(rect.adjusted(14, 8, -60, -4), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, title);
    painter.setFont(RowPictureCache::withoutSubpixelText(OrvaneTheme::tabularFiguresFont(TextStyle::caption)));
    painter.drawText(rect.adjusted(0, 8, -10, -4), Qt::AlignRight | Qt::AlignTop, QStringLiteral("10:03 PM"));
    painter.restore();
}

// A ground that is not one colour, so a row laid see-through over it shows.
QImage ground(QSize size, qreal ratio) {
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, QColor(60, 40, 30));
    gradient.setColorAt(1, QColor(30, 70, 110));
    painter.fillRect(QRect(QPoint(0, 0), size), gradient);
    return image;
}

// A row laid from its picture is the row drawn in place, at either pixel
// ratio and under a translated painter, made now or kept from before; where
// the picture would not land on whole pixels the row is drawn in place.
TEST(RowPictureCacheTest, ARowLaidFromItsPictureIsTheRowDrawnInPlace) {
    struct Case {
        const char* name;
        QRect row;
        QPointF translation;
        qreal ratio;
        bool laidFromPicture;
    };
    const Case cases[] = {
        {"at the top", {0, 0, 300, 56}, {0, 0}, 1.0, true},
        {"further down, translated", {0, 56, 300, 56}, {12, 30}, 1.0, true},
        {"double ratio", {0, 56, 300, 56}, {12, 30}, 2.0, true},
        {"half-pixel translation drawn in place", {0, 56, 300, 56}, {12.5, 30}, 1.0, false},
        {"fractional ratio drawn in place", {0, 56, 300, 56}, {0, 0}, 1.5, false},
    };
    const QString title = QStringLiteral("Loot from the Corrupted Gauntlet: a crystal weapon seed and more");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QSize size(340, 160);
        const auto paint = [&](const std::function<void(QPainter&)>& draw) {
            QImage image = ground(size, c.ratio);
            QPainter painter(&image);
            painter.translate(c.translation);
            draw(painter);
            painter.end();
            return image;
        };
        const QImage inPlace = paint([&](QPainter& painter) { drawRow(painter, c.row, title); });
        RowPictureCache cache;
        cache.setBudget(1'000'000);
        struct Pass {
            const char* name;
            bool drawsInPlace;
            bool draws;
        };
        // A width seen for the first time is drawn in place, then its picture is made, then laid.
        const Pass passes[] = {{"a new width", true, true}, {"made now", false, true}, {"kept", false, false}};
        for (const auto& pass : passes) {
            int drawn = 0;
            const QImage laid = paint([&](QPainter& painter) {
                cache.paint(painter, c.row, title, [&](QPainter& onto, const QRect& rect) {
                    ++drawn;
                    drawRow(onto, rect, title);
                });
            });
            const bool drawsInPlace = pass.drawsInPlace || !c.laidFromPicture;
            if (drawsInPlace) {
                EXPECT_EQ(laid, inPlace) << pass.name;
            } else {
                // A see-through picture blended over the ground rounds differently by at most two steps.
                EXPECT_LE(largestChannelDifference(laid, inPlace), 2) << pass.name;
            }
            EXPECT_EQ(cache.keptPictures(), drawsInPlace ? 0u : 1u) << pass.name;
            EXPECT_EQ(drawn, drawsInPlace || pass.draws ? 1 : 0) << pass.name;
        }
    }
}

// The rows most recently laid are kept within the budget; a row larger than
// the budget, or one whose size changed, is drawn again; a new width forgets
// every picture.
TEST(RowPictureCacheTest, KeepsTheRowsLaidMostRecentlyWithinItsBudget) {
    QImage canvas(400, 400, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::black);
    RowPictureCache cache;
    const QRect row(0, 0, 100, 20);
    cache.setBudget(2 * 100 * 20);
    QStringList drawnKeys;
    const auto lay = [&](const QString& key, const QRect& rect) {
        QPainter painter(&canvas);
        cache.paint(painter, rect, key, [&](QPainter& onto, const QRect& r) {
            drawnKeys << key;
            onto.fillRect(r, Qt::red);
        });
    };
    lay("a", row);  // the first row of this width, drawn in place
    lay("a", row);
    lay("b", row);
    lay("a", row);
    lay("c", row);  // b was laid longest ago and goes
    lay("a", row);
    lay("b", row);
    EXPECT_EQ(drawnKeys, QStringList({"a", "a", "b", "c", "b"}));
    EXPECT_EQ(cache.keptPictures(), 2u);
    EXPECT_EQ(cache.keptPixels(), 2 * 100 * 20);

    drawnKeys.clear();
    lay("wide", QRect(0, 0, 300, 20));  // over the budget: in place, nothing evicted
    lay("b", QRect(0, 0, 100, 30));     // the same row, taller
    lay("b", QRect(0, 0, 100, 30));
    EXPECT_EQ(drawnKeys, QStringList({"wide", "b"}));
    EXPECT_EQ(cache.keptPictures(), 1u);
    EXPECT_EQ(cache.keptPixels(), 100 * 30);

    lay("b", QRect(0, 0, 120, 30));  // the list grew wider
    EXPECT_EQ(cache.keptPictures(), 0u);
    lay("b", QRect(0, 0, 120, 30));
    EXPECT_EQ(cache.keptPictures(), 1u);

    cache.setBudget(0);
    EXPECT_EQ(cache.keptPictures(), 0u);
    EXPECT_EQ(cache.keptPixels(), 0);
}

}  // namespace
}  // namespace orvane
