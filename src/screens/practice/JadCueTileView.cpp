#include "screens/practice/JadCueTileView.h"

#include <QFontMetricsF>
#include <QPainter>

#include "ui/CutCornerPath.h"
#include "ui/OrvaneTheme.h"
#include "ui/QtText.h"
#include "ui/SymbolGlyphs.h"

namespace orvane {

JadCueTileView::JadCueTileView(QWidget* parent)
    : QWidget(parent), tile_(JadCueTile::make(std::nullopt, 0, JadDrillMode::single)) {
    setMinimumHeight(96);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAccessibleName(toQString(tile_.label));
}

void JadCueTileView::setTile(const JadCueTile& tile) {
    if (tile == tile_) {
        return;
    }
    tile_ = tile;
    setAccessibleName(toQString(tile_.label));
    update();
}

void JadCueTileView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool dark = OrvaneTheme::isDark(this);
    const QRectF plate = QRectF(rect());
    painter.fillPath(cutCornerPath(plate, 8), OrvaneTheme::color(ColorToken::bgInset, dark, 0.76));

    const QFont labelFont = OrvaneTheme::font(TextStyle::bodyEmphasis);
    const QFontMetricsF label(labelFont);
    constexpr double symbolSize = 36;
    constexpr double gap = 8;
    const double top = plate.center().y() - (symbolSize + gap + label.height()) / 2;
    SymbolGlyphs::paint(painter, QRectF(plate.left(), top, plate.width(), symbolSize), tile_.symbol,
                        OrvaneTheme::color(tile_.color, dark), symbolSize);
    painter.setFont(labelFont);
    painter.setPen(OrvaneTheme::color(ColorToken::textPrimary, dark));
    const QRectF line(plate.left() + 6, top + symbolSize + gap, plate.width() - 12, label.height());
    painter.drawText(line, Qt::AlignHCenter | Qt::AlignVCenter,
                     label.elidedText(toQString(tile_.label), Qt::ElideRight, line.width()));
}

}  // namespace orvane
