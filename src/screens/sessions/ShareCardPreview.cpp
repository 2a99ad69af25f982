/*
 * Paints the card scaled down inside a rounded border and turns a left press followed by enough
 * movement into a copy drag. The drag's content is fetched from the callback only when the drag
 * starts.
 */
#include "screens/sessions/ShareCardPreview.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "screens/sessions/ShareCardDrawing.h"
#include "ui/OrvaneTheme.h"

namespace orvane {

ShareCardPreview::ShareCardPreview(ShareCardPayload payload, std::function<QMimeData*()> dragData, QWidget* parent)
    : QWidget(parent), payload_(std::move(payload)), dragData_(std::move(dragData)) {
    setFixedSize(640, 360);
    setToolTip(QStringLiteral("Drag this preview into Discord or your file manager."));
    setCursor(Qt::OpenHandCursor);
}

void ShareCardPreview::setPayload(ShareCardPayload payload) {
    payload_ = std::move(payload);
    update();
}

void ShareCardPreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    // The half-pixel inset centres the 1 pixel border on whole pixels, from 0.5 to 639.5 across.
    const QRectF frame(0.5, 0.5, width() - 1.0, height() - 1.0);
    clip.addRoundedRect(frame, 12, 12);
    painter.save();
    painter.setClipPath(clip);
    // 1200 x 8/15 is 640 and 675 x 8/15 is 360, so the canvas fills the widget exactly. The
    // restore below drops scale and clip before the border is drawn.
    painter.scale(8.0 / 15.0, 8.0 / 15.0);
    paintShareCard(painter, payload_, QDate::currentDate());
    painter.restore();
    painter.setPen(QPen(OrvaneTheme::color(ColorToken::borderDim, OrvaneTheme::isDark(this)), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(clip);
}

void ShareCardPreview::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        pressed_ = true;
        pressAt_ = event->position().toPoint();
    }
    QWidget::mousePressEvent(event);
}

void ShareCardPreview::mouseMoveEvent(QMouseEvent* event) {
    if (!pressed_ || !(event->buttons() & Qt::LeftButton) ||
        (event->position().toPoint() - pressAt_).manhattanLength() < QApplication::startDragDistance()) {
        return;
    }
    // Cleared before exec, which blocks until the drop, so one press starts at most one drag.
    pressed_ = false;
    auto* drag = new QDrag(this);
    QMimeData* data = dragData_ ? dragData_() : nullptr;
    // QDrag will not start without a mime object, so an empty one stands in for null.
    drag->setMimeData(data != nullptr ? data : new QMimeData);
    drag->exec(Qt::CopyAction);
}

}  // namespace orvane
