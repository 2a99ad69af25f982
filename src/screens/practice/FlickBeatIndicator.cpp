/*
 * Paints a round light that is strong while lit and faint otherwise; setLit() stores the state and
 * requests a repaint, and paintEvent() picks the strength from it.
 */
#include "screens/practice/FlickBeatIndicator.h"

#include <QPainter>

#include "ui/OrvaneTheme.h"

namespace orvane {

FlickBeatIndicator::FlickBeatIndicator(QWidget* parent) : QWidget(parent) { setFixedSize(34, 34); }

void FlickBeatIndicator::setLit(bool lit) {
    // An unchanged state requests no repaint, so callers may set it on every refresh.
    if (lit == lit_) {
        return;
    }
    lit_ = lit;
    update();
}

void FlickBeatIndicator::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(OrvaneTheme::color(ColorToken::accentAmber, OrvaneTheme::isDark(this), lit_ ? 1.0 : 0.3));
    painter.drawEllipse(QRectF(rect()));
}

}  // namespace orvane
