/*
 * Builds a small plate with a slot caption above an item name and paints its background itself.
 * The labels are children, so they are drawn over what paintEvent fills.
 */
#include "screens/account/AccountGearTile.h"

#include <QPainter>
#include <QVBoxLayout>

#include "ui/CutCornerPath.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"

namespace orvane {

namespace {

constexpr int padding = 8;
constexpr double cornerCut = 5;
// A long item name is cut to one line at this width.
constexpr int maximumNameWidth = 220;

}  // namespace

AccountGearTile::AccountGearTile(const QString& slotText, const QString& itemText, QWidget* parent) : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(padding, padding, padding, padding);
    column->setSpacing(2);
    column->addWidget(new PlainLabel(slotText, TextStyle::caption, ColorToken::textSecondary, this));
    const QFont nameFont = OrvaneTheme::font(TextStyle::bodyEmphasis);
    // Cut with the same font the label draws with, so the measured width holds on screen. The
    // tooltip and the accessible name keep the full text.
    auto* name = new PlainLabel(QFontMetrics(nameFont).elidedText(itemText, Qt::ElideRight, maximumNameWidth), nameFont,
                                ColorToken::textPrimary, this);
    name->setToolTip(itemText);
    column->addWidget(name);
    setAccessibleName(slotText + QStringLiteral(": ") + itemText);
    // Fixed, so a row of tiles does not squeeze or stretch them.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void AccountGearTile::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The colour is looked up at each paint, so the next repaint after a theme change uses the
    // right one.
    painter.fillPath(cutCornerPath(QRectF(rect()), cornerCut),
                     OrvaneTheme::color(ColorToken::bgInset, OrvaneTheme::isDark(this)));
}

}  // namespace orvane
