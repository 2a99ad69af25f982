#include "ui/PanelPictureCache.h"

#include <QPainter>
#include <QPaintDevice>

#include <algorithm>
#include <cmath>

#include "ui/SurfacePainter.h"

namespace orvane {

namespace {

// Room around the plate for its shadow, outer stroke and hover lift.
constexpr int kPlatePictureReach = 8;
// A list shows a handful of looks (selected, hovered, each theme, dimmed)
// over a handful of card heights; more means something keeps changing, and
// the oldest goes.
constexpr std::size_t kPlatePictureLooks = 16;

bool platePictureIsWhole(double value) { return std::abs(value - std::round(value)) < 1e-9; }


}  // namespace

bool PanelPictureCache::landsOnWholePixelsSeeThrough(const QPainter& painter, const QPointF& at) {
    const qreal ratio = painter.device() != nullptr ? painter.device()->devicePixelRatioF() : 1.0;
    // A painter on a device of ratio 2 scales by 2 before anything else.
    const QTransform& transform = painter.deviceTransform();
    return transform.type() <= QTransform::TxScale && transform.m11() == ratio && transform.m22() == ratio &&
           platePictureIsWhole(ratio) &&
           platePictureIsWhole(transform.dx() / ratio + at.x()) && platePictureIsWhole(transform.dy() / ratio + at.y()) &&
           painter.compositionMode() == QPainter::CompositionMode_SourceOver;
}

bool PanelPictureCache::landsOnWholePixels(const QPainter& painter, const QPointF& at) {
    return landsOnWholePixelsSeeThrough(painter, at) && painter.opacity() == 1.0;
}

bool PanelPictureCache::isWorthAPicture(QSize size, qreal ratio) {
    // About a quarter of a 1440 x 900 window.
    constexpr double kMostPicturePixels = 360'000;
    return static_cast<double>(size.width()) * size.height() * ratio * ratio <= kMostPicturePixels;
}

void PanelPictureCache::paintPanel(QPainter& painter, const QRectF& plate, const PanelSurfaceState& state,
                                   double cornerCut, bool enabled, bool dark, bool hovered) {
    const qreal ratio = painter.device() != nullptr ? painter.device()->devicePixelRatioF() : 1.0;
    if (!landsOnWholePixelsSeeThrough(painter, plate.topLeft()) || plate.isEmpty()) {
        SurfacePainter::paintPanel(painter, plate, state, cornerCut, enabled, dark, hovered ? 1.0 : 0.0);
        return;
    }
    if (plate.width() != width_) {
        pictures_.clear();
        width_ = plate.width();
    }
    // Painted over, a see-through plate drawn into a clear picture and laid
    // whole gives what drawing it in place gives.
    const qreal opacity = painter.opacity();
    const PlateLook wanted{state, cornerCut, enabled, dark, hovered, ratio};
    auto found = std::find_if(pictures_.begin(), pictures_.end(), [&](const Picture& picture) {
        return picture.size == plate.size() && picture.opacity == opacity && picture.look == wanted;
    });
    if (found == pictures_.end()) {
        if (pictures_.size() == kPlatePictureLooks) {
            pictures_.erase(pictures_.begin());
        }
        const QSizeF logical = plate.size() + QSizeF(2 * kPlatePictureReach, 2 * kPlatePictureReach);
        QPixmap pixmap(static_cast<int>(std::ceil(logical.width() * ratio)),
                       static_cast<int>(std::ceil(logical.height() * ratio)));
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        {
            QPainter picture(&pixmap);
            picture.setRenderHints(painter.renderHints());
            picture.setOpacity(opacity);
            SurfacePainter::paintPanel(picture, QRectF(QPointF(kPlatePictureReach, kPlatePictureReach), plate.size()),
                                       state, cornerCut, enabled, dark, hovered ? 1.0 : 0.0);
        }
        pictures_.push_back({plate.size(), opacity, wanted, std::move(pixmap)});
        found = pictures_.end() - 1;
    }
    painter.setOpacity(1.0);
    layInBands(painter, plate.topLeft() - QPointF(kPlatePictureReach, kPlatePictureReach), found->pixmap);
    painter.setOpacity(opacity);
}

void PanelPictureCache::layInBands(QPainter& painter, const QPointF& at, const QPixmap& pixmap) {
    // The raster engine hands a blend of more than about a hundred rows to
    // its thread pool; for a card-sized picture waking those threads costs
    // more than the blend, most of all on a machine busy with the game.
    constexpr int kBandRows = 64;
    const qreal ratio = pixmap.devicePixelRatio();
    for (int top = 0; top < pixmap.height(); top += kBandRows) {
        const int rows = std::min(kBandRows, pixmap.height() - top);
        painter.drawPixmap(QRectF(at.x(), at.y() + top / ratio, pixmap.width() / ratio, rows / ratio), pixmap,
                           QRectF(0, top, pixmap.width(), rows));
    }
}

}  // namespace orvane
