/*
 * Paints a closed dropdown in two layers: the well with its chevron, then the elided text over it.
 * The well is kept as an image for one size, pixel ratio and look, and is stroked directly when
 * device pixels would not line up with that image. The text is elided again when the string or its
 * width differs, and a font change drops both the elided string and its layout. Sizing and
 * painting share the padding and chevron constants, so a change to one must be matched in the
 * other.
 */
#include "ui/DropdownField.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>

#include "ui/CutCornerPath.h"
#include "ui/OrvaneTheme.h"
#include "ui/SymbolGlyphs.h"

namespace orvane {
namespace {

constexpr double fieldCut = 5;
constexpr int fieldMinimumWidth = 112;
constexpr int fieldMinimumHeight = 30;
constexpr int padding = 8;
constexpr int chevronSize = 12;

}  // namespace

DropdownField::DropdownField(QWidget* parent) : QAbstractButton(parent) {
    setFont(OrvaneTheme::font(TextStyle::body));
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void DropdownField::setMaximumFieldWidth(int width) {
    maximumFieldWidth_ = width;
    // A limit below 112 is raised to 112, so the maximum never undercuts the minimum hint. With a
    // limit the policy is Preferred, so the field no longer asks for spare width; 0 or less brings
    // back stretching.
    if (width > 0) {
        setMaximumWidth(std::max(width, fieldMinimumWidth));
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    } else {
        setMaximumWidth(QWIDGETSIZE_MAX);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    updateGeometry();
}

QSize DropdownField::sizeHint() const {
    // Rounded up a pixel: the painted text elides when the advance's fraction
    // is cut off, as "Super combat" was.
    const int textWidth = fontMetrics().horizontalAdvance(text()) + 1;
    // Padding, text, gap, chevron, padding, and 2 for the plate's one-pixel inset on both sides.
    // An advance of 100 gives 101 + 38 = 139, and paintEvent's text rectangle then comes out at
    // exactly 101.
    int width = std::max(fieldMinimumWidth, padding + textWidth + 8 + chevronSize + padding + 2);
    if (maximumFieldWidth_ > 0) {
        width = std::min(width, std::max(maximumFieldWidth_, fieldMinimumWidth));
    }
    return {width, std::max(fieldMinimumHeight, fontMetrics().height() + 8)};
}

QSize DropdownField::minimumSizeHint() const { return {fieldMinimumWidth, sizeHint().height()}; }

bool DropdownField::hitButton(const QPoint& pos) const {
    // Tests the pixel's centre against the painted outline, so a click in a cut-off corner does
    // not press the field.
    return cutCornerPath(QRectF(rect()).adjusted(1, 1, -1, -1), fieldCut).contains(QPointF(pos) + QPointF(0.5, 0.5));
}

void DropdownField::paintWell(QPainter& painter, const QRectF& plate, bool dark) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(cutCornerPath(plate, fieldCut), OrvaneTheme::color(ColorToken::bgInset, dark));
    // The order matters: the one-wide border covers the middle of the two-wide edge, leaving half
    // a pixel of it showing on either side. The last, thin line runs 1.5 inside.
    strokeCutCorner(painter, plate, fieldCut, 0, OrvaneTheme::color(ColorToken::edgeShadow, dark), 2);
    strokeCutCorner(painter, plate, fieldCut, 0, OrvaneTheme::color(ColorToken::borderDim, dark), 1);
    strokeCutCorner(painter, plate, fieldCut, 1.5, OrvaneTheme::color(ColorToken::borderInner, dark, 0.55), 0.6);
    const QRectF chevron(plate.right() - padding - chevronSize, plate.top(), chevronSize, plate.height());
    SymbolGlyphs::paint(painter, chevron, "chevron.up.chevron.down",
                        OrvaneTheme::color(ColorToken::textSecondary, dark), chevronSize + 2);
}

void DropdownField::paintEvent(QPaintEvent*) {
    const bool dark = OrvaneTheme::isDark(this);
    QPainter painter(this);
    // One point of room for the outer two-point edge.
    const QRectF plate = QRectF(rect()).adjusted(1, 1, -1, -1);
    // The well and its chevron are drawn once per size and look: a page shown
    // again lays them instead of stroking three outlines per field.
    const qreal ratio = devicePixelRatioF();
    const QTransform& device = painter.deviceTransform();
    // The kept image is used only when its pixels fall one to one on the device's: a whole ratio,
    // no rotation, a matching scale and an origin on a whole pixel. At a ratio of 1.5 the well is
    // stroked directly, since a resampled image would blur its thin lines.
    const bool whole = ratio == std::round(ratio) && device.type() <= QTransform::TxScale && device.m11() == ratio &&
                       device.dx() == std::round(device.dx()) && device.dy() == std::round(device.dy());
    if (!whole) {
        painter.save();
        paintWell(painter, plate, dark);
        painter.restore();
    } else {
        if (well_.size() != size() * ratio || well_.devicePixelRatio() != ratio || wellDark_ != dark) {
            well_ = QImage(size() * ratio, QImage::Format_ARGB32_Premultiplied);
            // Set before the painter opens, so paintWell keeps working in logical pixels: at ratio
            // 2, a field 112 wide is drawn into 224 pixels.
            well_.setDevicePixelRatio(ratio);
            well_.fill(Qt::transparent);
            QPainter picture(&well_);
            paintWell(picture, plate, dark);
            wellDark_ = dark;
        }
        painter.drawImage(QPointF(0, 0), well_);
    }

    const QRectF chevron(plate.right() - padding - chevronSize, plate.top(), chevronSize, plate.height());
    const QRectF textRect(plate.left() + padding, plate.top(), chevron.left() - 8 - plate.left() - padding,
                          plate.height());
    if (elidedFor_ != text() || elidedWidth_ != static_cast<int>(textRect.width())) {
        elidedFor_ = text();
        elidedWidth_ = static_cast<int>(textRect.width());
        elided_ = fontMetrics().elidedText(text(), Qt::ElideRight, elidedWidth_);
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(OrvaneTheme::color(ColorToken::textPrimary, dark));
    painter.setFont(font());
    laidOut_.draw(painter, textRect, Qt::AlignVCenter | Qt::AlignLeft, elided_);
}

void DropdownField::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        // Text and width may both be unchanged under a new font, so the comparison in paintEvent
        // would keep an ellipsis measured with the old one.
        elidedFor_.clear();
        elidedWidth_ = -1;
        laidOut_.clear();
    }
    QAbstractButton::changeEvent(event);
}

}  // namespace orvane
