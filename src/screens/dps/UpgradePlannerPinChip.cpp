/*
 * Sizes and paints a button for one equipment slot, using its font metrics and its pinned state.
 * The constructor sets the slot's label as the button text, and both the size and the painting
 * measure from that text's font and the same padding constants, so the two must change together. A
 * click does not flip the pinned state here; it changes only through setPinned, which the owner
 * has to call.
 */
#include "screens/dps/UpgradePlannerPinChip.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

#include "ui/CutCornerPath.h"
#include "ui/OrvaneTheme.h"
#include "ui/QtText.h"
#include "ui/SymbolGlyphs.h"

namespace orvane {

namespace {

constexpr double kPinChipPadX = 8;
constexpr double kPinChipPadY = 4;
constexpr double kPinChipGap = 4;
constexpr double kPinChipCut = 4;

// Names what a click would do, not the current state, so a pinned chip is announced with "Unpin ".
QString pinChipName(DpsEquipmentSlot slot, bool pinned) {
    return (pinned ? QStringLiteral("Unpin ") : QStringLiteral("Pin ")) + toQString(label(slot));
}

}  // namespace

UpgradePlannerPinChip::UpgradePlannerPinChip(DpsEquipmentSlot slot, QWidget* parent)
    : QAbstractButton(parent), slot_(slot) {
    setObjectName(QStringLiteral("upgradePlanner.pin.") + toQString(rawValue(slot)));
    setText(toQString(label(slot)));
    setFont(OrvaneTheme::font(TextStyle::caption));
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(pinChipName(slot_, pinned_));
}

void UpgradePlannerPinChip::setPinned(bool pinned) {
    if (pinned_ == pinned) {
        return;
    }
    pinned_ = pinned;
    // The accessible name depends on the state, so it has to be rebuilt after the flag changes.
    setAccessibleName(pinChipName(slot_, pinned_));
    update();
}

QSize UpgradePlannerPinChip::sizeHint() const {
    const QFontMetricsF metrics(font());
    // The glyph gets a square as tall as a text line. With a line height of 16 and a text advance
    // of 40.2, the width is 16 + 16 + 4 + 41 = 77 and the height 8 + 16 = 24.
    const double glyph = metrics.height();
    const double width = kPinChipPadX * 2 + glyph + kPinChipGap + std::ceil(metrics.horizontalAdvance(text()));
    const double height = kPinChipPadY * 2 + std::ceil(metrics.height());
    return {static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(height))};
}

void UpgradePlannerPinChip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool dark = OrvaneTheme::isDark(this);
    // The half-pixel inset keeps the one-pixel outline inside the widget; on the bare rect half of
    // the stroke would be clipped.
    const QRectF plate = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const QPainterPath shape = cutCornerPath(plate, kPinChipCut);
    painter.fillPath(shape, pinned_ ? OrvaneTheme::color(ColorToken::accentAmber, dark, 0.22)
                                    : OrvaneTheme::color(ColorToken::bgInset, dark));
    painter.setPen(QPen(pinned_ ? OrvaneTheme::color(ColorToken::accentAmber, dark, 0.7)
                                : OrvaneTheme::color(ColorToken::borderDim, dark),
                        1));
    painter.drawPath(shape);

    const QColor ink = OrvaneTheme::color(pinned_ ? ColorToken::textPrimary : ColorToken::textSecondary, dark);
    const QFontMetricsF metrics(font());
    const double glyph = metrics.height();
    const QRectF glyphRect(kPinChipPadX, (height() - glyph) / 2, glyph, glyph);
    SymbolGlyphs::paint(painter, glyphRect, pinned_ ? "pin.fill" : "pin", ink, glyph * 0.9);
    painter.setFont(font());
    painter.setPen(ink);
    const QRectF textRect(glyphRect.right() + kPinChipGap, 0, width() - glyphRect.right() - kPinChipGap, height());
    painter.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft, text());
}

}  // namespace orvane
