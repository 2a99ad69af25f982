/*
 * Takes over tool tip events before the widget sees them: the widget's own tip wins, else that of
 * the item under the pointer, and PlainToolTip shows it.
 */
#include "ui/PlainToolTipFilter.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QWidget>

namespace orvane {

bool PlainToolTipFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ToolTip) {
        return false;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr) {
        return false;
    }
    const auto* help = static_cast<QHelpEvent*>(event);
    QString tip = widget->toolTip();
    if (tip.isEmpty()) {
        tip = itemViewTip(widget, *help);
    }
    if (tip.isEmpty()) {
        // With no tip found the event goes on, so a widget that answers it itself still can.
        return false;
    }
    PlainToolTip::show(help->globalPos(), tip, widget);
    return true;
}

QString PlainToolTipFilter::itemViewTip(QWidget* widget, const QHelpEvent& help) {
    auto* view = qobject_cast<QAbstractItemView*>(widget->parentWidget());
    // Only the viewport's positions are in the coordinates indexAt expects.
    if (view == nullptr || view->viewport() != widget) {
        return {};
    }
    const QModelIndex index = view->indexAt(help.pos());
    return index.isValid() ? index.data(Qt::ToolTipRole).toString() : QString();
}

}  // namespace orvane
