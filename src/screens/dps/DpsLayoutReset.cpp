/*
 * Drains a layout in place, nested layouts included, so its owner can fill the same object again.
 */
#include "screens/dps/DpsLayoutReset.h"

#include <QLayout>
#include <QWidget>

namespace orvane {

void resetDpsLayout(QLayout* layout) {
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            // Until the deferred delete runs, a lookup by object name must not find these in place
            // of their replacements.
            widget->setObjectName(QString());
            for (QObject* child : widget->findChildren<QObject*>()) {
                child->setObjectName(QString());
            }
            widget->deleteLater();
        } else if (QLayout* inner = item->layout()) {
            resetDpsLayout(inner);
        }
        delete item;
    }
}

}  // namespace orvane
