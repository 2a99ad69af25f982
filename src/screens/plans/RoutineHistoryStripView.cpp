/*
 * Draws a routine's recent days as a grid of small squares under a caption line. The view turns
 * each entry of the prepared strip into one cell widget, in the order given, and adds a streak
 * label only when the strip has streak text. Each cell keeps its completed flag and looks up its
 * colours whenever it paints.
 */
#include "screens/plans/RoutineHistoryStripView.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QVBoxLayout>

#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"

namespace orvane {

RoutineHistoryCell::RoutineHistoryCell(const QString& dayKey, bool completed, QWidget* parent)
    : QWidget(parent), completed_(completed) {
    setFixedSize(12, 12);
    setToolTip(dayKey);
    setAccessibleName(dayKey);
}

void RoutineHistoryCell::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool dark = OrvaneTheme::isDark(this);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), 2, 2);
    painter.fillPath(path, OrvaneTheme::color(completed_ ? ColorToken::accentMoss : ColorToken::bgInset, dark));
    if (!completed_) {
        // The inset fill is all but the card's own colour; the keyline shows where the day is.
        QPainterPath keyline;
        // Moving the outline in by half a pixel centres the one-pixel pen between 0.5 and 11.5, so
        // the line fills the outermost pixels instead of being half cut off. The corner radius
        // shrinks by the same half, from 2 to 1.5.
        keyline.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 1.5, 1.5);
        painter.strokePath(keyline, QPen(OrvaneTheme::color(ColorToken::borderDim, dark), 1));
    }
}

RoutineHistoryStripView::RoutineHistoryStripView(const RoutineHistoryStrip& strip, QWidget* parent) : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 4, 0, 0);
    column->setSpacing(8);
    auto* top = new QHBoxLayout;
    top->addWidget(new PlainLabel(QStringLiteral("Last 28 days"), TextStyle::caption, ColorToken::textSecondary, this));
    top->addStretch(1);
    if (strip.streakText) {
        streak_ = new PlainLabel(toQString(*strip.streakText), TextStyle::caption, ColorToken::accentMoss, this);
        streak_->setObjectName(QStringLiteral("routine-streak"));
        top->addWidget(streak_);
    }
    column->addLayout(top);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(4);
    int index = 0;
    for (const auto& cell : strip.cells) {
        auto* view = new RoutineHistoryCell(toQString(cell.dayKey), cell.completed, this);
        cells_.push_back(view);
        // Division gives the row and the remainder the column. With 14 columns, index 13 ends the
        // first row and index 14 starts the second at column 0.
        grid->addWidget(view, index / RoutineHistoryStrip::columnCount, index % RoutineHistoryStrip::columnCount);
        ++index;
    }
    column->addLayout(grid);
    // The column can align only a layout it already contains, so this has to follow addLayout().
    column->setAlignment(grid, Qt::AlignHCenter);
}

}  // namespace orvane
