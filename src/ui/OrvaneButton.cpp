/*
 * Draws a cut-corner button by hand and sizes it from its label. Pointer and press events switch
 * two StateTransition objects on or off; paintEvent reads their current values and blends the
 * colours and the vertical offset from them. labelSize feeds both the size hint and the painted
 * layout of text with symbols, so a change to the symbol spacing has to reach both. Painting and
 * hit testing start from the same resting plate rectangle, but painting alone moves it.
 */
#include "ui/OrvaneButton.h"

#include <QEnterEvent>
#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

#include "ui/CutCornerPath.h"
#include "ui/OrvaneTheme.h"
#include "ui/StateTransition.h"
#include "ui/SymbolGlyphs.h"

namespace orvane {
namespace {

// Room above and below the plate for the one-point lift and sink.
constexpr int motionRoom = 1;
// The same gap separates a trailing symbol from the text.
constexpr double leadingSymbolGap = 6;

}  // namespace

OrvaneButton::OrvaneButton(const QString& text, OrvaneButtonRole role, bool compact, QWidget* parent)
    : QAbstractButton(parent),
      role_(role),
      compact_(compact),
      hover_(new StateTransition(this)),
      press_(new StateTransition(this)) {
    setText(text);
    // paintEvent derives symbol sizes from font().pixelSize(), which Qt reports as -1 for a font
    // sized in points, so the font set here has to be sized in pixels.
    setFont(OrvaneTheme::font(TextStyle::bodyEmphasis));
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Following the signals instead of mouse events makes the space bar sink the plate too, and
    // lets it rise when a held pointer is dragged off.
    connect(this, &QAbstractButton::pressed, this, [this] { press_->setOn(true); });
    connect(this, &QAbstractButton::released, this, [this] { press_->setOn(false); });
}

void OrvaneButton::setSymbol(const QString& symbolName) {
    symbol_ = symbolName;
    // Tool tip and accessible name are copied from the text as it is now; a later setText does not
    // refresh them.
    setToolTip(text());
    setAccessibleName(text());
    updateGeometry();
    update();
}

void OrvaneButton::setLeadingSymbol(const QString& symbolName) {
    leadingSymbol_ = symbolName;
    updateGeometry();
    update();
}

void OrvaneButton::setTrailingSymbol(const QString& symbolName) {
    trailingSymbol_ = symbolName;
    updateGeometry();
    update();
}

// Shares its transition with the pointer events, so a later enter or leave replaces the forced
// look.
void OrvaneButton::setHoverShown(bool hovered) { hover_->setOn(hovered); }

void OrvaneButton::setPressShown(bool pressed) { press_->setOn(pressed); }

// A lone symbol takes a square of the line height and ignores the text. Otherwise each side symbol
// adds a line height plus the gap: with height 16, text 50 wide and one leading symbol, the width
// is 16 + 6 + 50 = 72.
QSizeF OrvaneButton::labelSize() const {
    if (!symbol_.isEmpty()) {
        const double side = QFontMetricsF(font()).height();
        return {side, side};
    }
    const QFontMetricsF metrics(font());
    const double symbol = leadingSymbol_.isEmpty() ? 0 : metrics.height() + leadingSymbolGap;
    const double trailing = trailingSymbol_.isEmpty() ? 0 : metrics.height() + leadingSymbolGap;
    return {symbol + metrics.horizontalAdvance(text()) + trailing, metrics.height()};
}

QSize OrvaneButton::sizeHint() const {
    const ButtonMetrics metrics = buttonMetrics(compact_);
    const QSizeF label = labelSize();
    const double width = label.width() + 2 * metrics.horizontalPadding;
    const double height = std::max(label.height() + 2 * metrics.verticalPadding, metrics.minimumHeight);
    // Rounding up keeps the label from being cut, and the 2 extra pixels of width pay for the
    // inset of 1 on each side in paintEvent and hitButton: 100.3 becomes 101 + 2 = 103.
    return {static_cast<int>(std::ceil(width)) + 2, static_cast<int>(std::ceil(height)) + 2 * motionRoom};
}

QSize OrvaneButton::minimumSizeHint() const { return sizeHint(); }

// Tests the centre of the pixel, hence the added half. The plate is taken at rest, so the
// clickable area stays still while the painted one lifts or sinks under the pointer.
bool OrvaneButton::hitButton(const QPoint& pos) const {
    const QRectF plate = QRectF(rect()).adjusted(1, motionRoom, -1, -motionRoom);
    return cutCornerPath(plate, buttonCornerCut).contains(QPointF(pos) + QPointF(0.5, 0.5));
}

void OrvaneButton::enterEvent(QEnterEvent* event) {
    hover_->setOn(true);
    QAbstractButton::enterEvent(event);
}

void OrvaneButton::leaveEvent(QEvent* event) {
    hover_->setOn(false);
    QAbstractButton::leaveEvent(event);
}

void OrvaneButton::changeEvent(QEvent* event) {
    // Disabling drops the hover look at once, without waiting for a leave event. Enabling does not
    // bring it back; the next enter event does.
    if (event->type() == QEvent::EnabledChange && !isEnabled()) {
        hover_->setOn(false);
    }
    QAbstractButton::changeEvent(event);
}

void OrvaneButton::paintEvent(QPaintEvent*) {
    const bool dark = OrvaneTheme::isDark(this);
    const double hover = hover_->value();
    const double press = press_->value();
    const ButtonColors resting = buttonColors(role_, false);
    const ButtonColors hovered = buttonColors(role_, true);
    const auto tinted = [&](TintedToken from, TintedToken to) {
        QColor color = OrvaneTheme::mix(OrvaneTheme::color(from.token, dark, from.opacity),
                                        OrvaneTheme::color(to.token, dark, to.opacity), hover);
        // Pressing darkens every colour of the plate and label a little.
        return press > 0 ? OrvaneTheme::mix(color, QColor(0, 0, 0, color.alpha()), -buttonPressedBrightness * press)
                         : color;
    };

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(isEnabled() ? 1.0 : buttonDisabledOpacity);
    // Press wins over the hover lift.
    const double offset = press > 0 ? press * buttonVerticalOffset(true, false) + (1 - press) * -hover
                                    : buttonVerticalOffset(false, true) * hover;
    // The offset moves the plate into the motionRoom left above and below, so a larger offset
    // would be clipped. With hover at 1 and press at 0.25 it is a quarter of the full sink minus
    // 0.75.
    const QRectF plate = QRectF(rect()).adjusted(1, motionRoom, -1, -motionRoom).translated(0, offset);
    painter.fillPath(cutCornerPath(plate, buttonCornerCut), tinted(resting.fill, hovered.fill));
    strokeCutCorner(painter, plate, buttonCornerCut, 0, tinted(resting.frame, hovered.frame), 1);

    const QColor label = tinted({resting.label}, {hovered.label});
    if (!symbol_.isEmpty()) {
        SymbolGlyphs::paint(painter, plate, symbol_.toStdString(), label, font().pixelSize() + 2);
        return;
    }
    // Symbols and text are centred as one group, then cut off the box from both ends. With height
    // 16, text 50 wide and both symbols, the box is 94 wide: symbols at 0 to 16 and 78 to 94, text
    // from 22 to 72.
    if (!leadingSymbol_.isEmpty() || !trailingSymbol_.isEmpty()) {
        const QSizeF size = labelSize();
        QRectF content(plate.center().x() - size.width() / 2, plate.center().y() - size.height() / 2, size.width(),
                       size.height());
        const QSizeF square(size.height(), size.height());
        if (!leadingSymbol_.isEmpty()) {
            SymbolGlyphs::paint(painter, QRectF(content.topLeft(), square), leadingSymbol_.toStdString(), label,
                                font().pixelSize() + 2);
            content.adjust(size.height() + leadingSymbolGap, 0, 0, 0);
        }
        if (!trailingSymbol_.isEmpty()) {
            SymbolGlyphs::paint(painter, QRectF(QPointF(content.right() - size.height(), content.top()), square),
                                trailingSymbol_.toStdString(), label, font().pixelSize() + 1);
            content.adjust(0, 0, -(size.height() + leadingSymbolGap), 0);
        }
        painter.setPen(label);
        painter.setFont(font());
        painter.drawText(content, Qt::AlignLeft | Qt::AlignVCenter, text());
        return;
    }
    painter.setPen(label);
    painter.setFont(font());
    painter.drawText(plate, Qt::AlignCenter, text());
}

void OrvaneButton::setRole(OrvaneButtonRole role) {
    // A role changes colours alone, so a repaint is enough and the layout is left as it is.
    if (role != role_) {
        role_ = role;
        update();
    }
}

}  // namespace orvane
