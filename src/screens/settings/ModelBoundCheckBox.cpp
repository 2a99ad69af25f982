/*
 * Separates display from input: showValue sets the state without signals, while a click only emits
 * the opposite of the current state.
 */
#include "screens/settings/ModelBoundCheckBox.h"

#include <QSignalBlocker>

namespace orvane {

ModelBoundCheckBox::ModelBoundCheckBox(const QString& text, QWidget* parent) : QCheckBox(text, parent) {}

void ModelBoundCheckBox::showValue(bool on) {
    const QSignalBlocker quiet(this);
    setChecked(on);
}

void ModelBoundCheckBox::nextCheckState() { Q_EMIT changeRequested(!isChecked()); }

}  // namespace orvane
