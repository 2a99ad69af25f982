/*
 * Sizes and paints a clickable row with a tick box and a title. The row holds only the state it
 * was last told to show: a click emits the button's signal but leaves the tick alone until
 * setShownDone is called.
 */
#include "screens/goals/GoalMilestoneRow.h"

#include <QPainter>

#include <algorithm>

#include "ui/OrvaneTheme.h"
#include "ui/SymbolGlyphs.h"

namespace orvane {

namespace {

constexpr int milestoneBoxSize = 18;
constexpr int milestoneGap = 8;

}  // namespace

GoalMilestoneRow::GoalMilestoneRow(const QString& title, bool done, QWidget* parent)
    : QAbstractButton(parent), done_(done) {
    setText(title);
    setFont(OrvaneTheme::font(TextStyle::body));
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(title);
    // The row stretches across its column, so the whole width takes clicks, while its height stays
    // at the size hint.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void GoalMilestoneRow::setShownDone(bool done) {
    // Callers may pass the state on every refresh; an unchanged one costs no repaint.
    if (done != done_) {
        done_ = done;
        update();
    }
}

QSize GoalMilestoneRow::sizeHint() const {
    const QFontMetrics metrics(font());
    // A title 100 wide with a line height of 15 gives 18 + 8 + 100 = 126 by 18 + 4 = 22.
    return {milestoneBoxSize + milestoneGap + metrics.horizontalAdvance(text()),
            std::max(milestoneBoxSize, metrics.height()) + 4};
}

void GoalMilestoneRow::paintEvent(QPaintEvent*) {
    const bool dark = OrvaneTheme::isDark(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box(0, (height() - milestoneBoxSize) / 2.0, milestoneBoxSize, milestoneBoxSize);
    SymbolGlyphs::paint(painter, box, done_ ? "checkmark.square.fill" : "square",
                        OrvaneTheme::color(ColorToken::accentAmber, dark), milestoneBoxSize);
    painter.setFont(font());
    painter.setPen(OrvaneTheme::color(ColorToken::textPrimary, dark));
    // The title starts at 26 and gets the remaining width, 100 in a row of 126; a longer one is
    // cut with an ellipsis.
    const QRectF textRect(milestoneBoxSize + milestoneGap, 0, width() - milestoneBoxSize - milestoneGap, height());
    // Drawn as text, never as markup: titles are the player's own.
    painter.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft,
                     QFontMetrics(font()).elidedText(text(), Qt::ElideRight, static_cast<int>(textRect.width())));
}

}  // namespace orvane
