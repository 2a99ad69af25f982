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
    Wrapped& known = wrapped_;
    if (known.wordWrap != wordWrap() || known.margin != margin() || known.indent != indent() ||
        known.margins != contentsMargins() || known.text != text() || known.font != font()) {
        known = {text(), font(), wordWrap(), contentsMargins(), margin(), indent()};
    }
    for (const auto& [askedWidth, height] : known.heights) {
        if (askedWidth == width) {
            return height;
        }
    }
    const int height = QLabel::heightForWidth(width);
    known.heights[known.next] = {width, height};
    known.next = (known.next + 1) % known.heights.size();
    return height;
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
