/*
 * Draws one goal's progress as a ring around its icon and percentage. The constructor fixes the
 * arc fraction and tone and stacks the icon and percentage as child widgets; paintEvent then draws
 * the track and the arc behind them. The ring has no way to take new progress, so a changed goal
 * needs a new ring.
 */
#include "screens/today/TodayGoalRing.h"

#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

#include "features/today/TodayGoalsPanelContent.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"
#include "ui/TodaySoftFacetedIcon.h"

namespace orvane {
namespace {

constexpr double lineWidth = 5;

}  // namespace

TodayGoalRing::TodayGoalRing(const TodayGoalPreview& goal, const QString& percentText, QWidget* parent)
    : QWidget(parent), arcFraction_(TodayGoalsPanelContent::arcFraction(goal.progress)), tone_(goal.tone) {
    setFixedSize(side, side);
    auto* centre = new QVBoxLayout(this);
    centre->setContentsMargins(0, 0, 0, 0);
    centre->setSpacing(-1);
    centre->addStretch(1);
    centre->addWidget(new TodaySoftFacetedIcon(goal.iconKind, 34, this), 0, Qt::AlignHCenter);
    auto* percent =
        new PlainLabel(percentText, OrvaneTheme::tabularFiguresFont(TextStyle::caption), ColorToken::textPrimary, this);
    percent->setObjectName(QStringLiteral("today-goal-percent"));
    centre->addWidget(percent, 0, Qt::AlignHCenter);
    centre->addStretch(1);
}

void TodayGoalRing::paintEvent(QPaintEvent*) {
    const bool dark = OrvaneTheme::isDark(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A pen straddles its path, so the circle is drawn in by half the 5 px stroke, 2.5 px a side;
    // otherwise the widget's edge would clip the stroke.
    const QRectF circle = QRectF(rect()).adjusted(lineWidth / 2, lineWidth / 2, -lineWidth / 2, -lineWidth / 2);
    QPen track(OrvaneTheme::color(ColorToken::borderDim, dark, 0.52), lineWidth, Qt::SolidLine, Qt::FlatCap);
    painter.setPen(track);
    painter.drawEllipse(circle);
    if (arcFraction_ <= 0) {
        return;
    }
    QPen arc(OrvaneTheme::color(TodayGoalsPanelContent::ringColor(tone_), dark), lineWidth, Qt::SolidLine,
             Qt::RoundCap);
    painter.setPen(arc);
    // Qt counts sixteenths of a degree anticlockwise from three o'clock.
    const int span = static_cast<int>(std::lround(-arcFraction_ * 360 * 16));
    if (arcFraction_ >= 1) {
        painter.drawEllipse(circle);
    } else {
        // Starts at twelve o'clock (90 * 16 = 1440), and a negative span runs clockwise: a
        // fraction of 0.25 gives -1440 and ends at three o'clock.
        painter.drawArc(circle, 90 * 16, span);
    }
}

}  // namespace orvane
