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
// A list shows a handful of looks (selected, hovered, each theme); more
// means something keeps changing, and the oldest goes.
constexpr std::size_t kPlatePictureLooks = 8;

bool platePictureIsWhole(double value) { return std::abs(value - std::round(value)) < 1e-9; }

bool samePanelState(const PanelSurfaceState& a, const PanelSurfaceState& b) {
    return a.role == b.role && a.selected == b.selected && a.interactive == b.interactive && a.hovering == b.hovering;
}

}  // namespace

bool PanelPictureCache::landsOnWholePixels(const QPainter& painter, const QPointF& at) {
    const qreal ratio = painter.device() != nullptr ? painter.device()->devicePixelRatioF() : 1.0;
    const QTransform& transform = painter.deviceTransform();
    return transform.type() <= QTransform::TxTranslate && platePictureIsWhole(ratio) && platePictureIsWhole(transform.dx() / ratio + at.x()) &&
           platePictureIsWhole(transform.dy() / ratio + at.y()) && painter.opacity() == 1.0 &&
           painter.compositionMode() == QPainter::CompositionMode_SourceOver;
}

bool PanelPictureCache::isWorthAPicture(QSize size, qreal ratio) {
    // About a quarter of a 1440 x 900 window.
    constexpr double kMostPicturePixels = 360'000;
    return static_cast<double>(size.width()) * size.height() * ratio * ratio <= kMostPicturePixels;
}

void PanelPictureCache::paintPanel(QPainter& painter, const QRectF& plate, const PanelSurfaceState& state,
                                   double cornerCut, bool enabled, bool dark, bool hovered) {
    const qreal ratio = painter.device() != nullptr ? painter.device()->devicePixelRatioF() : 1.0;
    const bool lands =
        landsOnWholePixels(painter, plate.topLeft()) && platePictureIsWhole(plate.width()) && platePictureIsWhole(plate.height());
    if (!lands || plate.isEmpty()) {
        SurfacePainter::paintPanel(painter, plate, state, cornerCut, enabled, dark, hovered ? 1.0 : 0.0);
        return;
    }
    if (plate.size() != size_) {
        pictures_.clear();
        size_ = plate.size();
    }
    auto found = std::find_if(pictures_.begin(), pictures_.end(), [&](const Picture& picture) {
        return samePanelState(picture.state, state) && picture.cornerCut == cornerCut && picture.enabled == enabled &&
               picture.dark == dark && picture.hovered == hovered && picture.ratio == ratio;
    });
    if (found == pictures_.end()) {
        if (pictures_.size() == kPlatePictureLooks) {
            pictures_.erase(pictures_.begin());
        }
        const QSizeF logical = plate.size() + QSizeF(2 * kPlatePictureReach, 2 * kPlatePictureReach);
        QPixmap pixmap((logical * ratio).toSize());
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        {
            QPainter picture(&pixmap);
            picture.setRenderHints(painter.renderHints());
            SurfacePainter::paintPanel(picture, QRectF(QPointF(kPlatePictureReach, kPlatePictureReach), plate.size()),
                                       state, cornerCut, enabled, dark, hovered ? 1.0 : 0.0);
        }
        pictures_.push_back({state, cornerCut, enabled, dark, hovered, ratio, std::move(pixmap)});
        found = pictures_.end() - 1;
    }
    painter.drawPixmap(plate.topLeft() - QPointF(kPlatePictureReach, kPlatePictureReach), found->pixmap);
}

}  // namespace orvane
