/*
 * Paints a named picture into a square, or a placeholder when there is no image to draw. The
 * widget's size and the icon's square are both derived from the room the shadow takes, so they
 * have to change together. Painting goes through artwork, which renders on the first paint and
 * keeps the result until the shadow or the pixel ratio changes.
 */
#include "ui/ContentObjectIcon.h"

#include <QPainter>

#include <cmath>

#include "ui/ArtworkCatalogue.h"
#include "ui/MissingContentIcon.h"
#include "ui/OrvaneTheme.h"
#include "ui/ShadowCache.h"

namespace orvane {
namespace {

// Rounded up to whole pixels: a radius of 6 with an offset of 2.5 gives 9. This room is kept on
// all four sides, though the offset applies only vertically, so the icon stays centred.
int shadowRoom(const std::optional<DropShadow>& shadow) {
    return shadow ? static_cast<int>(std::ceil(shadow->radius + shadow->offsetY)) : 0;
}

}  // namespace

ContentObjectIcon::ContentObjectIcon(const std::optional<QString>& assetName, const QString& accessibilityLabel,
                                     double size, const QString& fallbackSystemImage, QWidget* parent)
    : QWidget(parent), assetName_(assetName), size_(size), fallbackSystemImage_(fallbackSystemImage) {
    setAccessibleName(accessibilityLabel);
    setFixedSize(sizeHint());
}

void ContentObjectIcon::setShadow(DropShadow shadow) {
    shadow_ = shadow;
    artworkTried_ = false;
    setFixedSize(sizeHint());
    update();
}

bool ContentObjectIcon::showsArtwork() const { return assetName_ && ArtworkCatalogue::contains(*assetName_); }

QSize ContentObjectIcon::sizeHint() const {
    const int side = static_cast<int>(std::ceil(size_)) + 2 * shadowRoom(shadow_);
    return {side, side};
}

QRectF ContentObjectIcon::iconRect() const {
    const double room = shadowRoom(shadow_);
    return {room, room, size_, size_};
}

const QImage& ContentObjectIcon::artwork() {
    const qreal ratio = devicePixelRatioF();
    // A null result is kept as well: artworkTried_ stops an unknown name from being looked up
    // again at every repaint.
    if (!artworkTried_ || (!artwork_.isNull() && artwork_.devicePixelRatio() != ratio)) {
        artworkTried_ = true;
        artwork_ = assetName_ ? ArtworkCatalogue::render(*assetName_, iconRect().size(), ratio) : QImage();
    }
    return artwork_;
}

void ContentObjectIcon::paintEvent(QPaintEvent*) {
    const bool dark = OrvaneTheme::isDark(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF square = iconRect();
    const QImage& artwork = this->artwork();
    if (artwork.isNull()) {
        MissingContentIcon::paint(painter, square, fallbackSystemImage_, dark);
        return;
    }
    // A non-null image can only have come from a set assetName_, so it can be dereferenced here.
    if (shadow_) {
        ShadowCache::paintImageShadow(painter, QStringLiteral("artwork:") + *assetName_, artwork, square,
                                      OrvaneTheme::color(ColorToken::shadow, dark, shadow_->opacity), shadow_->radius,
                                      shadow_->offsetY);
    }
    painter.drawImage(square, artwork);
}

}  // namespace orvane
