#include "ui/PlateSlices.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

#include "ui/PanelPictureCache.h"
#include "ui/SurfacePainter.h"

namespace orvane {

namespace {

// Room around the plate for its shadow, outer stroke and hover lift.
constexpr double kSliceReach = 8;
// How far in from each edge, beyond the corner cut, the plate still differs
// along that edge: the shadow's blur and offset, the three outlines and the
// lift, with room to spare.
constexpr double kSliceEdgeDepth = 10;
// The uniform band between the corners in the picture; its outer pixels are
// never sampled, so stretching never reaches the corners.
constexpr double kSliceBand = 4;
// A panel shows a handful of looks (at rest, hovered, selected, dimmed, each
// theme); more means something keeps changing, and the oldest goes.
constexpr std::size_t kSliceLooks = 8;

bool sliceIsWhole(double value) { return std::abs(value - std::round(value)) < 1e-9; }


double cornerDepth(double cornerCut) { return std::max(cornerCut, 0.0) + kSliceEdgeDepth; }

// Source and target cuts along one axis: the near corner, the stretched
// band, the far corner, and the inside the band's target spans.
struct SliceAxis {
    std::array<double, 4> source;  // picture pixels
    std::array<double, 4> target;  // logical units
};

SliceAxis sliceAxis(double start, double length, double depth, qreal ratio) {
    const double corner = kSliceReach + depth;
    const double picture = 2 * corner + kSliceBand;
    return {{0, corner * ratio, (corner + kSliceBand) * ratio, picture * ratio},
            {start - kSliceReach, start + depth, start + length - depth, start + length + kSliceReach}};
}

}  // namespace

double PlateSlices::smallestSide(double cornerCut) { return 2 * cornerDepth(cornerCut) + kSliceBand; }

const PlateSlices::Look& PlateSlices::look(const QPainter& painter, const PanelSurfaceState& state, double cornerCut,
                                           bool enabled, bool dark, bool hovered, qreal ratio) {
    const PlateLook wanted{state, cornerCut, enabled, dark, hovered, ratio};
    auto found = std::find_if(looks_.begin(), looks_.end(), [&](const Look& look) {
        return look.look == wanted;
    });
    if (found != looks_.end()) {
        return *found;
    }
    if (looks_.size() == kSliceLooks) {
        looks_.erase(looks_.begin());
    }
    const double side = smallestSide(cornerCut);
    const double logical = side + 2 * kSliceReach;
    const int pixels = static_cast<int>(std::lround(logical * ratio));
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    {
        QPainter picture(&image);
        picture.setRenderHints(painter.renderHints());
        SurfacePainter::paintPanel(picture, QRectF(kSliceReach, kSliceReach, side, side), state, cornerCut, enabled,
                                   dark, hovered ? 1.0 : 0.0);
    }
    // The middle of the picture is the plate's inside as drawing in place
    // leaves it, dimming included.
    const QColor inside = QColor::fromRgba(image.pixel(pixels / 2, pixels / 2));
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(ratio);
    looks_.push_back({wanted, std::move(pixmap), inside});
    return looks_.back();
}

bool PlateSlices::paintPanel(QPainter& painter, const QRectF& plate, const PanelSurfaceState& state, double cornerCut,
                             bool enabled, bool dark, bool hovered) {
    const qreal ratio = painter.device() != nullptr ? painter.device()->devicePixelRatioF() : 1.0;
    const double smallest = smallestSide(cornerCut);
    const bool fits = plate.width() >= smallest && plate.height() >= smallest && sliceIsWhole(plate.width()) &&
                      sliceIsWhole(plate.height()) && PanelPictureCache::landsOnWholePixels(painter, plate.topLeft());
    const Look* found = fits ? &look(painter, state, cornerCut, enabled, dark, hovered, ratio) : nullptr;
    if (found == nullptr || found->inside.alpha() != 255) {
        SurfacePainter::paintPanel(painter, plate, state, cornerCut, enabled, dark, hovered ? 1.0 : 0.0);
        return false;
    }
    const double depth = cornerDepth(cornerCut);
    const SliceAxis xs = sliceAxis(plate.x(), plate.width(), depth, ratio);
    const SliceAxis ys = sliceAxis(plate.y(), plate.height(), depth, ratio);
    // The band is sampled one picture pixel in from its ends.
    const auto source = [&](const SliceAxis& axis, int piece) {
        return piece == 1 ? std::pair{axis.source[1] + ratio, axis.source[2] - ratio}
                          : std::pair{axis.source[piece == 0 ? 0 : 2], axis.source[piece == 0 ? 1 : 3]};
    };
    const auto target = [](const SliceAxis& axis, int piece) {
        return std::pair{axis.target[static_cast<std::size_t>(piece)], axis.target[static_cast<std::size_t>(piece) + 1]};
    };
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto [tx0, tx1] = target(xs, column);
            const auto [ty0, ty1] = target(ys, row);
            if (row == 1 && column == 1) {
                painter.fillRect(QRectF(QPointF(tx0, ty0), QPointF(tx1, ty1)), found->inside);
                continue;
            }
            const auto [sx0, sx1] = source(xs, column);
            const auto [sy0, sy1] = source(ys, row);
            painter.drawPixmap(QRectF(QPointF(tx0, ty0), QPointF(tx1, ty1)), found->picture,
                               QRectF(QPointF(sx0, sy0), QPointF(sx1, sy1)));
        }
    }
    painter.restore();
    return true;
}

}  // namespace orvane
