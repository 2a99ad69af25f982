#include "ui/PlainLabel.h"

#include <QEvent>

#include "ui/OrvaneTheme.h"

namespace orvane {

PlainLabel::PlainLabel(const QString& text, TextStyle style, ColorToken color, QWidget* parent)
    : PlainLabel(text, OrvaneTheme::font(style), color, parent) {}

PlainLabel::PlainLabel(const QString& text, const QFont& font, ColorToken color, QWidget* parent)
    : QLabel(parent), color_(color) {
    setTextFormat(Qt::PlainText);
    setText(text);
    setFont(font);
    applyColor();
}

void PlainLabel::setColorToken(ColorToken color) {
    color_ = color;
    applyColor();
}

int PlainLabel::heightForWidth(int width) const {
    const Wrapped& last = wrapped_;
    if (last.width == width && last.wordWrap == wordWrap() && last.margin == margin() && last.indent == indent() &&
        last.margins == contentsMargins() && last.text == text() && last.font == font()) {
        return last.height;
    }
    wrapped_ = {width, text(), font(), wordWrap(), contentsMargins(), margin(), indent(), QLabel::heightForWidth(width)};
    return wrapped_.height;
}

void PlainLabel::changeEvent(QEvent* event) {
    // A new parent or a palette change from the window may mean a new appearance.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ParentChange) {
        applyColor();
    }
    QLabel::changeEvent(event);
}

void PlainLabel::applyColor() {
    const QColor color = OrvaneTheme::color(color_, OrvaneTheme::isDark(parentWidget()));
    QPalette palette = this->palette();
    if (palette.color(QPalette::WindowText) == color) {
        return;
    }
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    setPalette(palette);
}

}  // namespace orvane
