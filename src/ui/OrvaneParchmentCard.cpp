#include "ui/OrvaneParchmentCard.h"

#include <QPainter>
#include <QVBoxLayout>

#include "kit/PanelSurfaceAppearance.h"
#include "ui/OrvaneTheme.h"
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
    SurfacePainter::paintParchment(painter, plate, cardCornerCut, OrvaneTheme::isDark(this));
}

}  // namespace orvane
