/*
 * Draws a list of values as one line scaled to the widget, the lowest at the bottom and the
 * highest at the top. Setting new points replaces the list and repaints; all scaling is worked out
 * afresh in paintEvent. Too short a list shows the caption for missing history instead. The first
 * show starts a transition whose value serves as the line's opacity.
 */
#include "ui/OrvaneSparkline.h"

#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

#include "kit/TimeSeries.h"
#include "ui/ChartCaption.h"
#include "ui/OrvaneTheme.h"
#include "ui/StateTransition.h"

namespace orvane {
namespace {

constexpr double lineWidth = 1.5;

}  // namespace

OrvaneSparkline::OrvaneSparkline(std::vector<double> points, QWidget* parent)
    : QWidget(parent), points_(std::move(points)), reveal_(new StateTransition(this, 200)) {
    setAccessibleName(tr("Trend sparkline"));
    setMinimumSize(24, 12);
}

// Leaves the reveal transition alone, so new data does not fade in again.
void OrvaneSparkline::setPoints(std::vector<double> points) {
    points_ = std::move(points);
    update();
}

void OrvaneSparkline::showEvent(QShowEvent* event) {
    reveal_->setOn(true);
    QWidget::showEvent(event);
}

void OrvaneSparkline::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Has to come first: the code below dereferences the extremes, which an empty list lacks, and
    // divides by the size minus one, which is 0 for a single point.
    if (!hasEnoughHistory(points_.size())) {
        paintNotEnoughHistory(painter, QRectF(rect()), this);
        return;
    }
    const auto [low, high] = std::minmax_element(points_.begin(), points_.end());
    // Half a line width of room keeps the stroke inside the frame.
    const QRectF frame = QRectF(rect()).adjusted(lineWidth / 2, lineWidth / 2, -lineWidth / 2, -lineWidth / 2);
    const double span = *high - *low;
    QPolygonF line;
    line.reserve(static_cast<qsizetype>(points_.size()));
    for (std::size_t i = 0; i < points_.size(); ++i) {
        const double x =
            frame.left() + frame.width() * static_cast<double>(i) / static_cast<double>(points_.size() - 1);
        // Equal values have no span to divide by and give a level line at mid-height. Otherwise
        // 10, 15 and 20 become 0, 0.5 and 1, and subtracting from the bottom turns them upright,
        // as Qt's y grows downwards.
        const double t = span > 0 ? (points_[i] - *low) / span : 0.5;
        line << QPointF(x, frame.bottom() - t * frame.height());
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(reveal_->value());
    QPen pen(OrvaneTheme::color(ColorToken::accentMoss, OrvaneTheme::isDark(this)), lineWidth, Qt::SolidLine,
             Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.drawPolyline(line);
}

}  // namespace orvane
