/*
 * Paints three equal cells in a rounded frame and turns a mouse press into the segment under it.
 * The segments array sets the left-to-right order for both painting and hit testing, so the two
 * agree. A press only emits chosen(); the highlight moves when setCurrent() is called.
 */
#include "screens/minipanel/MiniPanelSegmentBar.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

#include "ui/OrvaneTheme.h"
#include "ui/QtText.h"

namespace orvane {

namespace {

using Segment = MiniPanelContent::Segment;
constexpr Segment segments[] = {Segment::today, Segment::checklist, Segment::pinned};

}  // namespace

MiniPanelSegmentBar::MiniPanelSegmentBar(QWidget* parent) : QWidget(parent) {
    setFixedHeight(28);
    setAccessibleName(QStringLiteral("Segment"));
    setCursor(Qt::PointingHandCursor);
}

void MiniPanelSegmentBar::setCurrent(Segment segment) {
    current_ = segment;
    update();
}

void MiniPanelSegmentBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool dark = OrvaneTheme::isDark(this);
    // The half-pixel inset puts the 1-pixel outline on pixel centres, which keeps it crisp and
    // inside the widget.
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath outline;
    outline.addRoundedRect(frame, 6, 6);
    painter.fillPath(outline, OrvaneTheme::color(ColorToken::bgInset, dark));
    const double width = frame.width() / 3;
    for (int i = 0; i < 3; ++i) {
        const QRectF cell(frame.left() + i * width, frame.top(), width, frame.height());
        if (segments[i] == current_) {
            QPainterPath plate;
            plate.addRoundedRect(cell.adjusted(2, 2, -2, -2), 5, 5);
            painter.fillPath(plate, OrvaneTheme::color(ColorToken::bgSelection, dark));
            painter.setPen(QPen(OrvaneTheme::color(ColorToken::borderBronze, dark), 1));
            painter.drawPath(plate);
        }
        painter.setFont(OrvaneTheme::font(TextStyle::secondary));
        painter.setPen(
            OrvaneTheme::color(segments[i] == current_ ? ColorToken::textPrimary : ColorToken::textSecondary, dark));
        painter.drawText(cell, Qt::AlignCenter, toQString(MiniPanelContent::segmentTitle(segments[i])));
    }
    painter.setPen(QPen(OrvaneTheme::color(ColorToken::borderDim, dark), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline);
}

void MiniPanelSegmentBar::mousePressEvent(QMouseEvent* event) {
    // Scales x to thirds of the width: at width 300, x = 150 gives 450 / 300 = 1.5, cut to 1, the
    // middle cell. max() prevents a division by zero, and the clamp keeps a position on the right
    // edge at index 2.
    const int index = std::clamp(static_cast<int>(event->position().x() * 3 / std::max(1, width())), 0, 2);
    Q_EMIT chosen(segments[index]);
}

}  // namespace orvane
