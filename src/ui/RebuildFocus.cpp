/*
 * Notes the name of the focused widget inside the old one and clears its focus, then focuses a
 * descendant of that name in the fresh one.
 */
#include "ui/RebuildFocus.h"

#include <QApplication>
#include <QWidget>

namespace orvane {

RebuildFocus::RebuildFocus(const QWidget* old) {
    QWidget* focused = QApplication::focusWidget();
    if (old == nullptr || focused == nullptr || !old->isAncestorOf(focused)) {
        return;
    }
    held_ = true;
    name_ = focused->objectName();
    focused->clearFocus();
}

void RebuildFocus::restoreIn(QWidget* fresh) const {
    // Without a name there is nothing to find it by, so the focus stays cleared.
    if (!held_ || fresh == nullptr || name_.isEmpty()) {
        return;
    }
    if (auto* again = fresh->findChild<QWidget*>(name_)) {
        again->setFocus(Qt::OtherFocusReason);
    }
}

}  // namespace orvane
