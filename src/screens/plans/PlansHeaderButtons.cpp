/*
 * Lays out a list of child controls by hand, with no QLayout, as a row or a stack. rowWidth() is
 * the figure that decides: heightForWidth() uses it to tell the parent layout how tall the widget
 * will be, and place() uses it to set the real positions. Both must apply the same test, or the
 * reserved height won't match the arrangement.
 */
#include "screens/plans/PlansHeaderButtons.h"

#include <QEvent>

#include <algorithm>

namespace orvane {

PlansHeaderButtons::PlansHeaderButtons(QWidget* parent) : QWidget(parent) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void PlansHeaderButtons::addControl(QWidget* control) {
    control->setParent(this);
    controls_.push_back(control);
    // setParent() hides a widget, so it has to be shown again.
    control->show();
    updateGeometry();
    place();
}

int PlansHeaderButtons::rowWidth() const {
    int width = 0;
    for (const auto* control : controls_) {
        width += control->sizeHint().width();
    }
    // Controls 100, 80 and 60 wide need 240 + 2 x 8 = 256. The max keeps an empty list at 0
    // instead of -8.
    return width + spacing * static_cast<int>(std::max<qsizetype>(controls_.size() - 1, 0));
}

QSize PlansHeaderButtons::sizeHint() const {
    int height = 0;
    for (const auto* control : controls_) {
        height = std::max(height, control->sizeHint().height());
    }
    return {rowWidth(), height};
}

// The narrowest useful width is that of the widest single control, with the height the controls
// take at that width.
QSize PlansHeaderButtons::minimumSizeHint() const {
    int width = 0;
    for (const auto* control : controls_) {
        width = std::max(width, control->minimumSizeHint().width());
    }
    return {width, heightForWidth(width)};
}

int PlansHeaderButtons::heightForWidth(int width) const {
    if (rowWidth() <= width) {
        return sizeHint().height();
    }
    int height = 0;
    for (const auto* control : controls_) {
        height += control->sizeHint().height();
    }
    return height + spacing * static_cast<int>(std::max<qsizetype>(controls_.size() - 1, 0));
}

void PlansHeaderButtons::place() {
    stacked_ = rowWidth() > width();
    int x = 0;
    int y = 0;
    for (auto* control : controls_) {
        const QSize hint = control->sizeHint();
        // A control wider than the container is cut to its width, but never below 1 px.
        const int controlWidth = std::min(hint.width(), std::max(width(), 1));
        control->setGeometry(x, y, controlWidth, hint.height());
        if (stacked_) {
            y += hint.height() + spacing;
        } else {
            x += hint.width() + spacing;
        }
    }
}

void PlansHeaderButtons::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    place();
}

bool PlansHeaderButtons::event(QEvent* event) {
    // A control that changed size (the import status line) asks again.
    if (event->type() == QEvent::LayoutRequest) {
        // The size hints may have changed, so the parent layout is told as well as the controls
        // being placed again.
        updateGeometry();
        place();
    }
    return QWidget::event(event);
}

}  // namespace orvane
