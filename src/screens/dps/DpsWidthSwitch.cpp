/*
 * Switches one box layout between a column and a row as the widget's width crosses wideFrom_. With
 * a wideFrom_ of 900, 899 is stacked and 900 is side by side.
 */
#include "screens/dps/DpsWidthSwitch.h"

#include <QBoxLayout>
#include <QResizeEvent>

namespace orvane {

DpsWidthSwitch::DpsWidthSwitch(int wideFrom, int wideSpacing, int narrowSpacing, QWidget* parent)
    : QWidget(parent),
      wideFrom_(wideFrom),
      wideSpacing_(wideSpacing),
      narrowSpacing_(narrowSpacing),
      layout_(new QBoxLayout(QBoxLayout::TopToBottom, this)) {
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(narrowSpacing_);
}

void DpsWidthSwitch::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const bool wide = event->size().width() >= wideFrom_;
    if (wide != wide_) {
        // Arranged before the signal, so a listener that asks isWide() gets the new state.
        arrange(wide);
        Q_EMIT arrangementChanged(wide);
    }
}

void DpsWidthSwitch::arrange(bool wide) {
    // The direction is compared too, so wide_ alone can't hide a layout that is out of step.
    if (wide == wide_ && layout_->direction() == (wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom)) {
        return;
    }
    wide_ = wide;
    layout_->setDirection(wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    layout_->setSpacing(wide ? wideSpacing_ : narrowSpacing_);
}

}  // namespace orvane
