#include "ui/OrvaneMaterialBackground.h"

#include <QPainter>
#include <QPixmapCache>

#include "kit/ArtworkMetrics.h"
#include "ui/ArtworkCatalogue.h"
#include "ui/OrvaneTheme.h"

namespace orvane {

OrvaneMaterialBackground::OrvaneMaterialBackground(ColorToken base, double textureOpacity, QWidget* parent)
    : QWidget(parent), base_(base), textureOpacity_(textureOpacity) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void OrvaneMaterialBackground::paint(QPainter& painter, const QRect& frame, ColorToken base, double textureOpacity,
                                     bool dark) {
    painter.fillRect(frame, OrvaneTheme::color(base, dark));
    const double opacity = materialTextureOpacity(textureOpacity);
    if (opacity <= 0 || frame.isEmpty()) {
        return;
    }
    const qreal ratio = painter.device()->devicePixelRatioF();
    const QString key = QStringLiteral("orvane-suede:%1x%2@%3").arg(frame.width()).arg(frame.height()).arg(ratio);
    QPixmap texture;
    if (!QPixmapCache::find(key, &texture)) {
        const QImage image = ArtworkCatalogue::render(QStringLiteral("ReferenceSuede"), QSizeF(frame.size()), ratio,
                                                      Qt::KeepAspectRatioByExpanding);
        if (image.isNull()) {
            return;
        }
        texture = QPixmap::fromImage(image);
        QPixmapCache::insert(key, texture);
    }
    painter.save();
    painter.setClipRect(frame);
    painter.setOpacity(opacity);
    painter.drawPixmap(frame.topLeft(), texture);
    painter.restore();
}

void OrvaneMaterialBackground::paintSheet(QWidget& sheet) {
    const bool dark = OrvaneTheme::isDark(&sheet);
    QPainter painter(&sheet);
    paint(painter, sheet.rect(), ColorToken::bgVoid, 0.18, dark);
    painter.setPen(OrvaneTheme::color(ColorToken::borderDim, dark));
    painter.drawRect(QRectF(sheet.rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

void OrvaneMaterialBackground::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paint(painter, rect(), base_, textureOpacity_, OrvaneTheme::isDark(this));
}

}  // namespace orvane
