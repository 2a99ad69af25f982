/*
 * Draws one translated line of secondary-coloured caption text in the middle of a frame, then
 * gives the painter back with the font and pen it came with.
 */
#include "ui/ChartCaption.h"

#include <QPainter>
#include <QWidget>

#include "kit/TimeSeries.h"
#include "ui/OrvaneTheme.h"

namespace orvane {

void paintNotEnoughHistory(QPainter& painter, const QRectF& frame, const QWidget* widget) {
    painter.save();
    painter.setFont(OrvaneTheme::font(TextStyle::caption));
    painter.setPen(OrvaneTheme::color(ColorToken::textSecondary, OrvaneTheme::isDark(widget)));
    painter.drawText(frame, Qt::AlignCenter, QWidget::tr(notEnoughHistoryText.data()));
    painter.restore();
}

}  // namespace orvane
