#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include "ui/LaidOutTextCache.h"
#include "ui/OrvaneTheme.h"
#include "ui/SymbolGlyphs.h"

namespace orvane {
namespace {

struct TextCase {
    const char* name;
    QFont font;
    QRectF rect;
    int flags;
    QString text;
};

QImage drawn(const TextCase& c, qreal ratio, const std::function<void(QPainter&)>& draw) {
    QImage image(QSize(220, 90) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(QColor(30, 31, 29));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(c.font);
    painter.setPen(QColor(230, 220, 200));
    draw(painter);
    return image;
}

// Kept layouts must land every glyph where the painter's own text drawing
// does, or a list shown again would shift its texts by a pixel.
TEST(LaidOutTextCache, DrawsWhatThePainterDraws) {
    const QFont body = OrvaneTheme::font(TextStyle::body);
    const QFont caption = OrvaneTheme::font(TextStyle::caption);
    const QString longText = QStringLiteral("Loot from the Corrupted Gauntlet with a very long detail line");
    const std::vector<TextCase> cases{
        {"left, centred vertically", body, QRectF(10, 5, 200, 30), Qt::AlignLeft | Qt::AlignVCenter,
         QStringLiteral("9:14 AM \u2013 10:03 AM")},
        {"right", caption, QRectF(10.5, 5, 150, 22), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Normal")},
        {"right, top", caption, QRectF(3, 7, 120, 14), Qt::AlignRight | Qt::AlignTop, QStringLiteral("10:03 AM")},
        {"centred", caption, QRectF(20, 20, 60, 24), Qt::AlignCenter, QStringLiteral("Share")},
        {"symbol", SymbolGlyphs::font(13), QRectF(4, 4, 14, 20), Qt::AlignCenter, SymbolGlyphs::glyph("banknote")},
        {"wrapped over lines", body, QRectF(6, 2, 120, 86), Qt::TextWordWrap | Qt::AlignLeft, longText},
        {"wrapped, cut by its rectangle", caption, QRectF(6, 2, 90, 20), Qt::TextWordWrap | Qt::AlignLeft, longText},
        {"wider than its rectangle", body, QRectF(6, 2, 40, 30), Qt::AlignLeft | Qt::AlignVCenter, longText},
    };
    for (const qreal ratio : {1.0, 2.0}) {
        LaidOutTextCache cache;
        for (const auto& c : cases) {
            const QImage expected = drawn(c, ratio, [&](QPainter& p) { p.drawText(c.rect, c.flags, c.text); });
            // Twice: once laying it out, once from the kept layout.
            for (int pass = 0; pass < 2; ++pass) {
                const QImage actual = drawn(c, ratio, [&](QPainter& p) { cache.draw(p, c.rect, c.flags, c.text); });
                EXPECT_EQ(actual, expected) << c.name << " at ratio " << ratio << ", pass " << pass;
            }
        }
        // The same text and size at another place reuses its layout.
        const auto& moved = cases.front();
        const TextCase shifted{moved.name, moved.font, moved.rect.translated(3, 40), moved.flags, moved.text};
        EXPECT_EQ(drawn(shifted, ratio, [&](QPainter& p) { cache.draw(p, shifted.rect, shifted.flags, shifted.text); }),
                  drawn(shifted, ratio, [&](QPainter& p) { p.drawText(shifted.rect, shifted.flags, shifted.text); }))
            << "moved, at ratio " << ratio;
        // The same text in the same rectangle in another font, and back, is laid out in each.
        for (const QFont& font : {caption, body, caption}) {
            const TextCase refont{moved.name, font, moved.rect, moved.flags, moved.text};
            EXPECT_EQ(drawn(refont, ratio, [&](QPainter& p) { cache.draw(p, refont.rect, refont.flags, refont.text); }),
                      drawn(refont, ratio, [&](QPainter& p) { p.drawText(refont.rect, refont.flags, refont.text); }))
                << "in font " << font.key().toStdString() << ", at ratio " << ratio;
        }
    }
}

// Elided as the cards did it: the painter drawing the metrics' elided text.
TEST(LaidOutTextCache, DrawsElidedWhatThePainterDrawsElided) {
    const QFont body = OrvaneTheme::font(TextStyle::bodyEmphasis);
    const QString longText = QStringLiteral("Amulet of the damned (full), as worn by the Barrows brothers");
    const std::vector<TextCase> cases{
        {"cut short", body, QRectF(10, 5, 120, 20), Qt::AlignLeft | Qt::AlignTop, longText},
        {"fits", body, QRectF(10, 5, 200, 20), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Dragon bones")},
        // The same text in another width is elided again, not taken from the first.
        {"cut shorter", body, QRectF(10, 30, 60, 20), Qt::AlignLeft | Qt::AlignTop, longText},
    };
    for (const qreal ratio : {1.0, 2.0}) {
        LaidOutTextCache cache;
        for (const auto& c : cases) {
            const QImage expected = drawn(c, ratio, [&](QPainter& p) {
                p.drawText(c.rect, c.flags, QFontMetricsF(c.font).elidedText(c.text, Qt::ElideRight, c.rect.width()));
            });
            for (int pass = 0; pass < 2; ++pass) {
                const QImage actual =
                    drawn(c, ratio, [&](QPainter& p) { cache.drawElided(p, c.rect, c.flags, c.text); });
                EXPECT_EQ(actual, expected) << c.name << " at ratio " << ratio << ", pass " << pass;
            }
        }
        // Elided and whole, the same text is kept apart.
        const auto& whole = cases.front();
        EXPECT_EQ(drawn(whole, ratio, [&](QPainter& p) { cache.draw(p, whole.rect, whole.flags, whole.text); }),
                  drawn(whole, ratio, [&](QPainter& p) { p.drawText(whole.rect, whole.flags, whole.text); }))
            << "whole, at ratio " << ratio;
    }
}

}  // namespace
}  // namespace orvane
