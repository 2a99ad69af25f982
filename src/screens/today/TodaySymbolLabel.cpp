/*
 * Paints a symbol and a text side by side without child widgets. The font set in the constructor
 * drives both sizeHint() and paintEvent(), and painting reuses the hint as the group's size, so
 * the two must change together.
 */
#include "screens/today/TodaySymbolLabel.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

#include "ui/OrvaneTheme.h"
#include "ui/SymbolGlyphs.h"

namespace orvane {
namespace {

constexpr double gap = 5;

}  // namespace

TodaySymbolLabel::TodaySymbolLabel(const QString& text, const QString& symbol, TextStyle style, QWidget* parent)
    : QWidget(parent), text_(text), symbol_(symbol) {
    setFont(OrvaneTheme::font(style));
    // The text is painted by hand, so assistive tools learn it from here.
    setAccessibleName(text);
}

void TodaySymbolLabel::setCentred(bool centred) {
    centred_ = centred;
    update();
}

QSize TodaySymbolLabel::sizeHint() const {
    const QFontMetricsF metrics(font());
    const double side = metrics.height();
    // With height 16 and advance 60.3: 16 + 5 + 60.3 = 81.3, rounded up to 82, plus 1 is 83.
    return {static_cast<int>(std::ceil(side + gap + metrics.horizontalAdvance(text_))) + 1,
            static_cast<int>(std::ceil(side))};
}

void TodaySymbolLabel::paintEvent(QPaintEvent*) {
    const QColor color = OrvaneTheme::color(ColorToken::textSecondary, OrvaneTheme::isDark(this));
    const QSizeF size = sizeHint();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Width 100 and hint 60 give 20; a label narrower than its hint starts at 0.
    const double left = centred_ ? std::max(0.0, (width() - size.width()) / 2.0) : 0.0;
    const double side = size.height();
    const QRectF symbolRect(left, (height() - side) / 2, side, side);
    SymbolGlyphs::paint(painter, symbolRect, symbol_.toStdString(), color, font().pixelSize() + 1);
    painter.setFont(font());
    painter.setPen(color);
    painter.drawText(QRectF(symbolRect.right() + gap, 0, width() - symbolRect.right() - gap, height()),
                     Qt::AlignLeft | Qt::AlignVCenter, text_);
}

}  // namespace orvane
