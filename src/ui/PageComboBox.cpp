#include "ui/PageComboBox.h"

#include <QWheelEvent>

namespace orvane {

PageComboBox::PageComboBox(QWidget* parent) : QComboBox(parent) {
    // The wheel must not hand it the focus on its way past.
    setFocusPolicy(Qt::StrongFocus);
}

void PageComboBox::wheelEvent(QWheelEvent* event) {
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}

}  // namespace orvane
