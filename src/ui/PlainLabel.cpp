/*
 * Shows plain text through QLabel but remembers two costly results: the heights of wrapped text
 * and the layout last drawn. Each is stored with the inputs it came from and compared when used,
 * so a changed text or font needs no explicit reset. The colour travels apart from both, through
 * the palette, which applyColor() fills and paintEvent() reads.
 */
#include "ui/PlainLabel.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>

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
        // Leaving out the last two fields resets them to their defaults, which drops the heights
        // measured for the old inputs.
        known = {text(), font(), wordWrap(), contentsMargins(), margin(), indent()};
    }
    for (const auto& [askedWidth, height] : known.heights) {
        if (askedWidth == width) {
            return height;
        }
    }
    const int height = QLabel::heightForWidth(width);
    // The slots are filled in a ring: after widths 200, 240, 280 and 320, asking for 360 replaces
    // the answer for 200.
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

bool PlainLabel::drawsItsOwnText() const {
    // What QLabel's own paint does beyond a plain text in a rectangle (a
    // frame, a mnemonic, selection, a style sheet, a disabled look, a
    // right-to-left text or tab stops) stays QLabel's.
    const QString& shown = text();
    return !shown.isEmpty() && frameWidth() == 0 && buddy() == nullptr && isEnabled() &&
           !testAttribute(Qt::WA_StyleSheet) && pixmap().isNull() && picture().isNull() && movie() == nullptr &&
           focusPolicy() == Qt::NoFocus &&
           (textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard)) == 0 &&
           !shown.isRightToLeft() && !shown.contains(u'\t');
}

void PlainLabel::paintEvent(QPaintEvent* event) {
    if (!drawsItsOwnText()) {
        QLabel::paintEvent(event);
        return;
    }
    // The rectangle and flags QLabel gives the painter for a plain text.
    QRect rect = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    // visualAlignment turns a leading or trailing alignment into a plain left or right, which the
    // inset tests below rely on.
    const int flags = QStyle::visualAlignment(Qt::LeftToRight, alignment()) | Qt::TextForceLeftToRight |
                      (wordWrap() ? Qt::TextWordWrap : 0);
    // The default indent of -1 adds nothing, as QLabel has no effective indent without a frame. An
    // indent of 6 moves only the edge the text is aligned to; centred text stays put.
    if (const int inset = indent(); inset > 0) {
        if ((flags & Qt::AlignLeft) != 0) {
            rect.setLeft(rect.left() + inset);
        }
        if ((flags & Qt::AlignRight) != 0) {
            rect.setRight(rect.right() - inset);
        }
        if ((flags & Qt::AlignTop) != 0) {
            rect.setTop(rect.top() + inset);
        }
        if ((flags & Qt::AlignBottom) != 0) {
            rect.setBottom(rect.bottom() - inset);
        }
    }
    // Position and colour are not compared, as each draw gets them afresh; a moved or recoloured
    // label keeps its layout.
    if (drawn_.text != text() || drawn_.font != font() || drawn_.size != rect.size() || drawn_.flags != flags) {
        // One layout per label: the last one drawn.
        laidOut_.clear();
        // The replacements go into a copy because drawn_.text must keep the raw text: a converted
        // one would never match a text with line breaks, and each paint would lay it out again.
        QString shown = text();
        for (QChar& character : shown) {
            if (character == u'\r') {
                character = u' ';
            } else if (character == u'\n') {
                character = QChar::LineSeparator;
            }
        }
        drawn_ = {text(), std::move(shown), font(), rect.size(), flags};
    }
    QPainter painter(this);
    // Disabled needs no group here, since drawsItsOwnText() leaves disabled labels to QLabel.
    const QPalette::ColorGroup group = isActiveWindow() ? QPalette::Active : QPalette::Inactive;
    painter.setPen(QPen(palette().brush(group, foregroundRole()), painter.pen().widthF()));
    laidOut_.draw(painter, rect, flags, drawn_.shown);
}

void PlainLabel::applyColor() {
    const QColor color = OrvaneTheme::color(color_, OrvaneTheme::isDark(parentWidget()));
    QPalette palette = this->palette();
    // setPalette() sends another PaletteChange, which leads back here through changeEvent();
    // finding the colour already set ends that loop.
    if (palette.color(QPalette::WindowText) == color) {
        return;
    }
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    setPalette(palette);
}

}  // namespace orvane
