/*
 * A button that draws no face of its own: callers fill its layout, the layout decides its size,
 * and painting adds only a hover or pressed wash behind the content.
 */
#include "screens/today/TodayRowButton.h"

#include <QHBoxLayout>
#include <QPainter>

#include "ui/OrvaneTheme.h"

namespace orvane {

TodayRowButton::TodayRowButton(QWidget* parent) : QAbstractButton(parent), row_(new QHBoxLayout(this)) {
    row_->setContentsMargins(0, 0, 0, 0);
    // Makes Qt repaint on enter and leave; paintEvent() reads underMouse() and would otherwise
    // show a stale wash.
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

QSize TodayRowButton::sizeHint() const { return row_->sizeHint(); }

QSize TodayRowButton::minimumSizeHint() const { return row_->minimumSize(); }

void TodayRowButton::paintEvent(QPaintEvent*) {
    // At rest nothing is drawn. A press, which can also come from the keyboard without the
    // pointer, uses 0.10 and wins over the hover value of 0.05.
    if (!underMouse() && !isDown()) {
        return;
    }
    QPainter painter(this);
    painter.fillRect(rect(),
                     OrvaneTheme::color(ColorToken::facetHighlight, OrvaneTheme::isDark(this), isDown() ? 0.10 : 0.05));
}

}  // namespace orvane
