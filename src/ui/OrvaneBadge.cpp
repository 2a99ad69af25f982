/*
 * Measures and paints a capsule of optional symbol plus text. naturalSize and paintCapsule share
 * the padding and spacing constants and must change together, or the text no longer fits the
 * measured width. The widget feeds both from content and its own font; other callers must likewise
 * pass the same font and text to each.
 */
#include "ui/OrvaneBadge.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

#include "ui/OrvaneTheme.h"
#include "ui/SymbolGlyphs.h"

namespace orvane {
namespace {

constexpr double horizontalPadding = 8;
constexpr double verticalPadding = 4;
constexpr double itemSpacing = 4;

}  // namespace

OrvaneBadge::OrvaneBadge(const QString& text, ColorToken tint, const QString& symbol, QWidget* parent)
    : QWidget(parent), text_(text), tint_(tint), symbol_(symbol) {
    // Kept as the widget's font because both sizeHint and paintEvent read it from there.
    setFont(OrvaneTheme::font(TextStyle::caption));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(text);
}

void OrvaneBadge::setTrailingText(const QString& trailing) {
    trailing_ = trailing;
    // The trailing text changes the width, and the fixed size policy takes that from sizeHint.
    updateGeometry();
    update();
}

// The dot appears only with trailing text: "Cached" and "5m" give "Cached · 5m".
QString OrvaneBadge::content() const { return trailing_.isEmpty() ? text_ : text_ + QStringLiteral(" · ") + trailing_; }

QSize OrvaneBadge::naturalSize(const QFont& font, const QString& content, bool hasSymbol) {
    const QFontMetricsF metrics(font);
    double width = metrics.horizontalAdvance(content) + 2 * horizontalPadding;
    if (hasSymbol) {
        // The symbol's slot is as wide as the text is high. For an advance of 50 and a height of
        // 14, the width is 50 + 16 + 18, plus 1 below, so 85; the height is 23.
        width += metrics.height() + itemSpacing;
    }
    return {static_cast<int>(std::ceil(width)) + 1,
            static_cast<int>(std::ceil(metrics.height() + 2 * verticalPadding)) + 1};
}

void OrvaneBadge::paintCapsule(QPainter& painter, const QRectF& bounds, const QFont& font, const QString& content,
                               ColorToken tint, const QString& symbol, bool dark) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Keeps the outline within the bounds. The two halves add up to the extra pixel in
    // naturalSize.
    const QRectF capsule = bounds.adjusted(0.5, 0.5, -0.5, -0.5);
    // Half the height makes both ends full semicircles.
    const double radius = capsule.height() / 2;
    painter.setPen(QPen(OrvaneTheme::color(tint, dark, 0.66), 1));
    painter.setBrush(OrvaneTheme::color(tint, dark, 0.18));
    painter.drawRoundedRect(capsule, radius, radius);

    const QColor ink = OrvaneTheme::color(ColorToken::textPrimary, dark);
    const QFontMetricsF metrics(font);
    double x = capsule.left() + horizontalPadding;
    if (!symbol.isEmpty()) {
        const double side = metrics.height();
        // Antialiased as the badge's text is.
        SymbolGlyphs::paint(painter, QRectF(x, capsule.top(), side, capsule.height()), symbol.toStdString(), ink, side,
                            static_cast<QFont::StyleStrategy>(font.styleStrategy() & QFont::NoSubpixelAntialias));
        x += side + itemSpacing;
    }
    painter.setPen(ink);
    painter.setFont(font);
    // The area runs to the capsule's edge without right padding, leaving slack before the text
    // would be cut.
    painter.drawText(QRectF(x, capsule.top(), capsule.right() - x, capsule.height()), Qt::AlignVCenter | Qt::AlignLeft,
                     content);
    painter.restore();
}

QSize OrvaneBadge::sizeHint() const { return naturalSize(font(), content(), !symbol_.isEmpty()); }

void OrvaneBadge::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintCapsule(painter, QRectF(rect()), font(), content(), tint_, symbol_, OrvaneTheme::isDark(this));
}

}  // namespace orvane
