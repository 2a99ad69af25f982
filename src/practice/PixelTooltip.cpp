/*
 * Sizes a text box to its text, places it over a point given in the anchor's coordinates and
 * paints a fill, an optional outline and the text. The widget is a child of the anchor's window,
 * so showText maps the point into that window and frameInAnchor maps the result back. Font, colour
 * and scale are set once; later calls change only the content and the place.
 */
#include "practice/PixelTooltip.h"

#include <cmath>

#include <QFontMetricsF>
#include <QPainter>

namespace orvane {

PixelTooltip::PixelTooltip(Style style, int scale, QWidget* anchor)
    : QWidget(anchor), style_(std::move(style)), scale_(std::max(scale, 1)), anchor_(anchor) {
    text_.font = ArenaFont::plain12;
    text_.color = ArenaTextColor::white;
    text_.explicitScale = scale_;
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void PixelTooltip::showText(const QString& text, QPointF centre) {
    if (text.isEmpty()) {
        hide();
        return;
    }
    text_.content = text;
    QWidget* host = anchor_->window();
    // The anchor may have moved to another window. setParent hides the widget, which show() below
    // undoes.
    if (parentWidget() != host) {
        setParent(host);
    }
    const QPointF at = centre + QPointF(anchor_->mapTo(host, QPoint(0, 0)));
    const QFontMetricsF metrics(text_.qfont());
    const double width =
        std::ceil(metrics.horizontalAdvance(text)) + text_.shadowOffset() + 2.0 * style_.horizontalPadding * scale_;
    const double height = std::ceil(metrics.ascent() + metrics.descent()) + 2.0 * style_.verticalPadding * scale_;
    setGeometry(QRectF(at.x() - width / 2.0, at.y() - height / 2.0, width, height).toRect());
    raise();
    show();
    update();
}

QRect PixelTooltip::frameInAnchor() const {
    const QWidget* host = parentWidget() != nullptr ? parentWidget() : this;
    return geometry().translated(-anchor_->mapTo(host, QPoint(0, 0)));
}

void PixelTooltip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(rect(), QColor(0, 0, 0, static_cast<int>(std::lround(255 * style_.backgroundOpacity))));
    if (style_.outline) {
        // A pen straddles its path, so the rectangle moves in by half the pen width to keep the
        // outline inside: at scale 2, by 1 pixel.
        const double half = scale_ / 2.0;
        painter.setPen(QPen(*style_.outline, scale_));
        painter.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
    }
    text_.paint(painter, QRectF(rect()).center());
}

}  // namespace orvane
