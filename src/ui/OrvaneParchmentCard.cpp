#include "ui/OrvaneParchmentCard.h"

#include <QPainter>
#include <QVBoxLayout>

#include "kit/PanelSurfaceAppearance.h"
#include "ui/OrvaneTheme.h"
#include "ui/PanelPictureCache.h"
#include "ui/SurfacePainter.h"

namespace orvane {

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
    if (!PanelPictureCache::landsOnWholePixels(painter, QPointF(0, 0)) ||
        !PanelPictureCache::isWorthAPicture(size(), devicePixelRatioF())) {
        SurfacePainter::paintParchment(painter, plate, cardCornerCut, dark);
        return;
    }
    const qreal ratio = devicePixelRatioF();
    const QString key = QStringLiteral("%1x%2:%3:%4").arg(width()).arg(height()).arg(dark).arg(ratio);
    if (key != sheetKey_) {
        sheet_ = QPixmap((QSizeF(size()) * ratio).toSize());
        sheet_.setDevicePixelRatio(ratio);
        sheet_.fill(Qt::transparent);
        QPainter sheetPainter(&sheet_);
        SurfacePainter::paintParchment(sheetPainter, plate, cardCornerCut, dark);
        sheetPainter.end();
        sheetKey_ = key;
    }
    painter.drawPixmap(0, 0, sheet_);
}

}  // namespace orvane
