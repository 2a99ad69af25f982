/*
 * Paints a card's parchment surface, from a kept picture where that pays and directly otherwise.
 * Pictures are looked up in two steps: the card's own copy while its key is unchanged, then a
 * store shared by all cards, which paints a new one when it has no match.
 */
#include "ui/OrvaneParchmentCard.h"

#include <QPainter>
#include <QVBoxLayout>

#include "kit/PanelSurfaceAppearance.h"
#include "ui/KeptPictures.h"
#include "ui/OrvaneTheme.h"
#include "ui/PanelPictureCache.h"
#include "ui/SurfacePainter.h"

namespace orvane {

namespace {

// Sheets outlive their cards: a page made again each time it is shown (Today
// and its banners) finds them. Room for a few wide cards at twice the scale.
KeptPictures& keptSheets() {
    static KeptPictures sheets(1'500'000);
    return sheets;
}

}  // namespace

OrvaneParchmentCard::OrvaneParchmentCard(QWidget* parent) : QWidget(parent), layout_(new QVBoxLayout(this)) {
    const int padding = static_cast<int>(surfacePadding);
    layout_->setContentsMargins(SurfacePainter::surfaceMargins() + QMargins(padding, padding, padding, padding));
    layout_->setSpacing(8);
    setFont(OrvaneTheme::font(TextStyle::body));
}

void OrvaneParchmentCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRectF plate = QRectF(rect()).marginsRemoved(SurfacePainter::surfaceMargins().toMarginsF());
    const bool dark = OrvaneTheme::isDark(this);
    // Both tests must pass before a picture is used; otherwise the surface is painted straight
    // into the widget and the kept sheet is left as it was.
    if (!PanelPictureCache::landsOnWholePixels(painter, QPointF(0, 0)) ||
        !PanelPictureCache::isWorthAPicture(size(), devicePixelRatioF())) {
        SurfacePainter::paintParchment(painter, plate, cardCornerCut, dark);
        return;
    }
    const qreal ratio = devicePixelRatioF();
    // The key names what the picture varies with: size, scheme and pixel ratio. A dark 300 by 120
    // card at ratio 2 gives 300x120:1:2, and its pixmap measures 600 by 240 pixels.
    const QString key = QStringLiteral("%1x%2:%3:%4").arg(width()).arg(height()).arg(dark).arg(ratio);
    if (key != sheetKey_) {
        sheet_ = keptSheets().find(key, [&] {
            QPixmap sheet((QSizeF(size()) * ratio).toSize());
            sheet.setDevicePixelRatio(ratio);
            // A new pixmap starts with undefined contents, and the margin around the plate has to
            // let the background through.
            sheet.fill(Qt::transparent);
            QPainter sheetPainter(&sheet);
            SurfacePainter::paintParchment(sheetPainter, plate, cardCornerCut, dark);
            return sheet;
        });
        sheetKey_ = key;
    }
    painter.drawPixmap(0, 0, sheet_);
}

}  // namespace orvane
