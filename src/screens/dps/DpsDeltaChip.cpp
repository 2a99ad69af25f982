/*
 * Lays a caption and a value side by side over a cut-corner plate. The sign given at construction
 * picks one colour token, used in full for the value text and at 12% opacity for the plate, so the
 * two agree.
 */
#include "screens/dps/DpsDeltaChip.h"

#include <QHBoxLayout>
#include <QPainter>

#include "ui/CutCornerPath.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"

namespace orvane {

namespace {

constexpr double kChipCornerCut = 4;
constexpr double kChipTintOpacity = 0.12;

}  // namespace

DpsDeltaChip::DpsDeltaChip(const QString& label, const QString& value, int advantageSign, QWidget* parent)
    : QWidget(parent),
      label_(new PlainLabel(label, TextStyle::caption, ColorToken::textSecondary, this)),
      value_(new PlainLabel(value, OrvaneTheme::digitsFont(TextStyle::caption), signColor(advantageSign), this)),
      sign_(advantageSign) {
    setObjectName(QStringLiteral("dps-delta-chip"));
    label_->setObjectName(QStringLiteral("dps-delta-chip-label"));
    value_->setObjectName(QStringLiteral("dps-delta-chip-value"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->setSpacing(4);
    layout->addWidget(label_, 0, Qt::AlignVCenter);
    layout->addWidget(value_, 0, Qt::AlignVCenter);
    // Fixed in both directions, so a parent layout with spare room leaves the plate at the size
    // its two texts need.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(label + QLatin1Char(' ') + value);
    label_->setAccessibleName(QString());
    value_->setAccessibleName(QString());
}

QString DpsDeltaChip::label() const { return label_->text(); }

QString DpsDeltaChip::value() const { return value_->text(); }

// Only exactly 1 and -1 are coloured. A raw difference such as 2 would come out neutral, so
// callers pass a normalised sign.
ColorToken DpsDeltaChip::signColor(int advantageSign) {
    if (advantageSign == 1) {
        return ColorToken::accentMoss;
    }
    if (advantageSign == -1) {
        return ColorToken::accentClay;
    }
    return ColorToken::textSecondary;
}

void DpsDeltaChip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The theme is read on each paint, so the tint follows a light or dark switch at the next
    // repaint.
    const QColor tint = OrvaneTheme::color(signColor(sign_), OrvaneTheme::isDark(this), kChipTintOpacity);
    painter.fillPath(cutCornerPath(QRectF(rect()), kChipCornerCut), tint);
}

}  // namespace orvane
