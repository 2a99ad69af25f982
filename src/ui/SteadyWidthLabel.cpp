/*
 * Pins the label to a fixed size measured from its text, remeasuring after a new figure or font.
 * Only construction and a font change may make it narrower.
 */
#include "ui/SteadyWidthLabel.h"

#include <QEvent>

#include <algorithm>

namespace orvane {

SteadyWidthLabel::SteadyWidthLabel(const QString& text, const QFont& font, ColorToken color, QWidget* parent)
    : PlainLabel(text, font, color, parent) {
    fit(true);
}

void SteadyWidthLabel::setFigure(const QString& text) {
    if (text == this->text()) {
        return;
    }
    setText(text);
    fit(false);
}

void SteadyWidthLabel::changeEvent(QEvent* event) {
    PlainLabel::changeEvent(event);
    // Another font measures every figure anew.
    if (event->type() == QEvent::FontChange) {
        fit(true);
    }
}

void SteadyWidthLabel::fit(bool mayShrink) {
    const QSize wanted = QLabel::sizeHint();
    // The minimum width remembers the last fixed width: at 40, a text needing 32 keeps 40 and one
    // needing 46 widens it. The height follows the hint both ways.
    const int width = mayShrink ? wanted.width() : std::max(wanted.width(), minimumWidth());
    if (width != minimumWidth() || wanted.height() != minimumHeight() || maximumWidth() != width ||
        maximumHeight() != wanted.height()) {
        setFixedSize(width, wanted.height());
    }
}

}  // namespace orvane
