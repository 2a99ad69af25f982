/*
 * Draws one selectable duration as a self-painted button. The selected state is fixed at
 * construction and drives both colour tokens, so a changed choice needs a new chip, which the
 * tonight sheet gets by rebuilding its content.
 */
#include "screens/today/TonightDurationChip.h"

#include <QFontMetrics>
#include <QPainter>

#include "features/today/TonightSessionSheetContent.h"
#include "ui/CutCornerPath.h"
#include "ui/OrvaneTheme.h"
#include "ui/QtText.h"

namespace orvane {

TonightDurationChip::TonightDurationChip(std::int64_t minutes, bool selected, QWidget* parent)
    : QAbstractButton(parent), minutes_(minutes), selected_(selected) {
    setText(toQString(TonightSessionSheetContent::minutesText(minutes)));
    setFont(OrvaneTheme::font(TextStyle::caption));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    // Selection lives in selected_, not in Qt's checked state, so a click by itself does not
    // change the look.
    setCheckable(false);
    setAccessibleName(text());
    setAccessibleDescription(selected ? QStringLiteral("Selected") : QString());
}

ColorToken TonightDurationChip::fillToken() const { return selected_ ? ColorToken::accentAmber : ColorToken::bgInset; }

ColorToken TonightDurationChip::textToken() const {
    return selected_ ? ColorToken::textOnAccent : ColorToken::textPrimary;
}

QSize TonightDurationChip::sizeHint() const {
    const QFontMetrics metrics(font());
    // Leaves 12 pixels on each side and 4 above and below: text of 30 by 14 gives a chip of 54 by
    // 22.
    return {metrics.horizontalAdvance(text()) + 24, metrics.height() + 8};
}

void TonightDurationChip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool dark = OrvaneTheme::isDark(this);
    painter.fillPath(cutCornerPath(QRectF(rect()), 4), OrvaneTheme::color(fillToken(), dark));
    if (hasFocus()) {
        // The half-pixel inset keeps the one-pixel focus line inside the widget; on the edge
        // itself, half of it would be clipped.
        painter.strokePath(cutCornerPath(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4),
                           QPen(OrvaneTheme::color(ColorToken::textPrimary, dark, 0.6), 1));
    }
    painter.setPen(OrvaneTheme::color(textToken(), dark));
    painter.setFont(font());
    painter.drawText(rect(), Qt::AlignCenter, text());
}

}  // namespace orvane
