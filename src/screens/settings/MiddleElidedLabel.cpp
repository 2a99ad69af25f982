/*
 * Paints a label's text itself, so the string on screen can be shorter than the stored one. The
 * elided form is worked out from the current width at each call, so there is no cached text to
 * refresh after a resize. Selection is a single flag for the whole line: a press or Select All
 * sets it, losing focus clears it, and copying does not depend on it.
 */
#include "screens/settings/MiddleElidedLabel.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>

#include "ui/CutCornerPath.h"
#include "ui/OrvaneTheme.h"

namespace orvane {

namespace {

constexpr int padding = 8;
constexpr double cornerCut = 5;

}  // namespace

MiddleElidedLabel::MiddleElidedLabel(const QString& text, QWidget* parent)
    : PlainLabel(text, OrvaneTheme::systemFont(12), ColorToken::textSecondary, parent) {
    QFont font = this->font();
    font.setFamily(QStringLiteral("monospace"));
    font.setStyleHint(QFont::Monospace);
    setFont(font);
    // These margins shape contentsRect(), which eliding and painting both use; the size hints add
    // the same padding by hand and must stay in step.
    setContentsMargins(padding, padding, padding, padding);
    // A click has to bring keyboard focus here, or the Copy and Select All keys would not arrive;
    // Tab skips the label.
    setFocusPolicy(Qt::ClickFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::IBeamCursor);
}

QString MiddleElidedLabel::shownText() const {
    return fontMetrics().elidedText(text(), Qt::ElideMiddle, contentsRect().width());
}

void MiddleElidedLabel::copyToClipboard() const {
    // The clipboard a paste reads, never the X11 selection.
    QGuiApplication::clipboard()->setText(text(), QClipboard::Clipboard);
}

QSize MiddleElidedLabel::sizeHint() const {
    // The 2 extra pixels are slack against eliding at the preferred size: a text 100 wide asks for
    // 118, which leaves 102 inside the padding.
    return {fontMetrics().horizontalAdvance(text()) + 2 * padding + 2, fontMetrics().height() + 2 * padding};
}

QSize MiddleElidedLabel::minimumSizeHint() const {
    // Room for two ellipses is enough, so a long text does not force its window to stay wide.
    return {fontMetrics().horizontalAdvance(QStringLiteral("……")) + 2 * padding, fontMetrics().height() + 2 * padding};
}

void MiddleElidedLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool dark = OrvaneTheme::isDark(this);
    painter.fillPath(cutCornerPath(QRectF(rect()), cornerCut), OrvaneTheme::color(ColorToken::bgInset, dark));
    const QRect textRect = contentsRect();
    const QString shown = shownText();
    if (selected_) {
        QRect highlight = textRect;
        // The highlight ends with the painted, possibly elided text instead of filling the plate.
        highlight.setWidth(fontMetrics().horizontalAdvance(shown));
        painter.fillRect(highlight, palette().color(QPalette::Highlight));
        painter.setPen(palette().color(QPalette::HighlightedText));
    } else {
        painter.setPen(palette().color(QPalette::WindowText));
    }
    painter.setFont(font());
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, shown);
}

void MiddleElidedLabel::mousePressEvent(QMouseEvent* event) {
    selected_ = true;
    update();
    PlainLabel::mousePressEvent(event);
}

void MiddleElidedLabel::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        copyToClipboard();
        return;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        selected_ = true;
        update();
        return;
    }
    PlainLabel::keyPressEvent(event);
}

void MiddleElidedLabel::focusOutEvent(QFocusEvent* event) {
    selected_ = false;
    update();
    PlainLabel::focusOutEvent(event);
}

void MiddleElidedLabel::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    menu.addAction(QStringLiteral("Copy"), this, [this] { copyToClipboard(); });
    menu.exec(event->globalPos());
}

}  // namespace orvane
