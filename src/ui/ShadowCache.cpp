#include "ui/ShadowCache.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>

#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include "ui/CutCornerPath.h"

namespace orvane {
namespace {

// One horizontal then vertical running-sum box blur on an alpha image.
void boxBlurAlpha(QImage& image, int radius) {
    const int width = image.width();
    const int height = image.height();
    std::vector<int> line(static_cast<std::size_t>(std::max(width, height)));
    const int window = 2 * radius + 1;
    const auto blurLine = [&](int length, auto get, auto set) {
        int sum = 0;
        for (int i = -radius; i <= radius; ++i) {
            sum += (i >= 0 && i < length) ? get(i) : 0;
        }
        for (int i = 0; i < length; ++i) {
            line[static_cast<std::size_t>(i)] = sum / window;
            const int out = i - radius;
            const int in = i + radius + 1;
            sum += (in < length ? get(in) : 0) - (out >= 0 ? get(out) : 0);
        }
        for (int i = 0; i < length; ++i) {
            set(i, line[static_cast<std::size_t>(i)]);
        }
    };
    for (int y = 0; y < height; ++y) {
        uchar* row = image.scanLine(y);
        blurLine(
            width, [&](int x) { return int{row[x]}; }, [&](int x, int v) { row[x] = static_cast<uchar>(v); });
    }
    for (int x = 0; x < width; ++x) {
        blurLine(
            height, [&](int y) { return int{image.scanLine(y)[x]}; },
            [&](int y, int v) { image.scanLine(y)[x] = static_cast<uchar>(v); });
    }
}

// A shadow pixmap with `radius` of room on every side of `logicalSize`,
// made once from the shape that `drawShape` paints in black.
QPixmap cachedShadow(const QString& key, QSizeF logicalSize, const QColor& color, double radius, qreal pixelRatio,
                     const std::function<void(QPainter&, QPointF)>& drawShape) {
    const QString fullKey =
        QStringLiteral("orvane-shadow:%1:%2:%3:%4").arg(key).arg(color.rgba(), 0, 16).arg(radius).arg(pixelRatio);
    QPixmap cached;
    if (QPixmapCache::find(fullKey, &cached)) {
        return cached;
    }
    const QSize pixelSize(
        (QSizeF(logicalSize.width() + 2 * radius, logicalSize.height() + 2 * radius) * pixelRatio).toSize());
    QImage mask(pixelSize, QImage::Format_Alpha8);
    mask.fill(0);
    {
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.scale(pixelRatio, pixelRatio);
        drawShape(painter, QPointF(radius, radius));
    }
    // Three box passes approximate a Gaussian of the given radius.
    const int box = static_cast<int>(std::lround(radius * pixelRatio / 2.0));
    for (int pass = 0; box > 0 && pass < 3; ++pass) {
        boxBlurAlpha(mask, box);
    }
    QImage tinted(pixelSize, QImage::Format_ARGB32_Premultiplied);
    tinted.fill(Qt::transparent);
    {
        QPainter painter(&tinted);
        painter.drawImage(0, 0, mask);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(tinted.rect(), color);
    }
    QPixmap result = QPixmap::fromImage(tinted);
    result.setDevicePixelRatio(pixelRatio);
    QPixmapCache::insert(fullKey, result);
    return result;
}

// Away from its corners a shape's shadow is the same all along each edge, so
// a long shape's shadow is a short one's stretched in the middle: one small
// blur serves every length, a list that grows or shrinks with a filter never
// blurs again, and a window resized through many sizes keeps one picture.
// `corner` is how far in from each edge the shape's outline differs.
void paintStretchedShadow(QPainter& painter, const QRectF& plate, double corner, const QString& shapeKey,
                          const std::function<void(QPainter&, const QRectF&)>& fillShape, const QColor& color,
                          double radius, double offsetY, bool plateIsOpaque) {
    if (plate.isEmpty() || color.alpha() == 0) {
        return;
    }
    const double margin = corner + 2 * radius;
    const double span = 2 * margin + 2;
    const QSizeF reference(std::min(plate.width(), span), std::min(plate.height(), span));
    const qreal pixelRatio = painter.device()->devicePixelRatioF();
    const QString key = QStringLiteral("%1:%2x%3").arg(shapeKey).arg(reference.width()).arg(reference.height());
    const QPixmap shadow = cachedShadow(key, reference, color, radius, pixelRatio, [&](QPainter& p, QPointF origin) {
        fillShape(p, QRectF(origin, reference));
    });
    const QPointF topLeft(plate.x() - radius, plate.y() - radius + offsetY);
    if (reference == plate.size()) {
        painter.drawPixmap(topLeft, shadow);
        return;
    }
    // Source cuts in the pixmap's pixels and target cuts in logical units, per axis.
    const auto cuts = [&](double length, double referenceLength, int pixels, double start) {
        struct Cut {
            std::array<double, 4> source;
            std::array<double, 4> target;
            int pieces;
        };
        if (length <= referenceLength) {
            return Cut{{0, double(pixels), 0, 0}, {start, start + length + 2 * radius, 0, 0}, 1};
        }
        const double edge = std::round((radius + margin) * pixelRatio);
        const double end = start + length + 2 * radius;
        return Cut{{0, edge, pixels - edge, double(pixels)},
                   {start, start + edge / pixelRatio, end - edge / pixelRatio, end},
                   3};
    };
    const auto xs = cuts(plate.width(), reference.width(), shadow.width(), topLeft.x());
    const auto ys = cuts(plate.height(), reference.height(), shadow.height(), topLeft.y());
    // The middle piece lies at least `corner + 2 * radius - offsetY` inside the
    // plate on every side: under an opaque plate it is never seen, and it is
    // by far the largest blend of a big panel.
    const bool middleHidden = plateIsOpaque && xs.pieces == 3 && ys.pieces == 3 && offsetY >= 0 &&
                              offsetY + 1 < corner + 2 * radius;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (int row = 0; row < ys.pieces; ++row) {
        for (int column = 0; column < xs.pieces; ++column) {
            if (middleHidden && row == 1 && column == 1) {
                continue;
            }
            const auto at = [](const auto& cut, int piece) {
                return cut.pieces == 1 ? std::pair{0, 1} : std::pair{piece, piece + 1};
            };
            const auto [x0, x1] = at(xs, column);
            const auto [y0, y1] = at(ys, row);
            painter.drawPixmap(QRectF(QPointF(xs.target[x0], ys.target[y0]), QPointF(xs.target[x1], ys.target[y1])),
                               shadow,
                               QRectF(QPointF(xs.source[x0], ys.source[y0]), QPointF(xs.source[x1], ys.source[y1])));
        }
    }
    painter.restore();
}

}  // namespace

void ShadowCache::paint(QPainter& painter, const QRectF& plate, double cornerCut, const QColor& color, double radius,
                        double offsetY, bool plateIsOpaque) {
    paintStretchedShadow(
        painter, plate, cornerCut, QStringLiteral("plate:%1").arg(cornerCut),
        [cornerCut](QPainter& p, const QRectF& shape) { p.fillPath(cutCornerPath(shape, cornerCut), Qt::black); },
        color, radius, offsetY, plateIsOpaque);
}

void ShadowCache::paintRoundedRect(QPainter& painter, const QRectF& rect, double cornerRadius, const QColor& color,
                                   double radius, double offsetY) {
    paintStretchedShadow(
        painter, rect, cornerRadius, QStringLiteral("rounded:%1").arg(cornerRadius),
        [cornerRadius](QPainter& p, const QRectF& shape) {
            QPainterPath path;
            path.addRoundedRect(shape, cornerRadius, cornerRadius);
            p.fillPath(path, Qt::black);
        },
        color, radius, offsetY, false);
}

void ShadowCache::paintImageShadow(QPainter& painter, const QString& key, const QImage& image, const QRectF& target,
                                   const QColor& color, double radius, double offsetY) {
    if (image.isNull() || target.isEmpty() || color.alpha() == 0) {
        return;
    }
    const QString fullKey = QStringLiteral("image:%1:%2x%3").arg(key).arg(target.width()).arg(target.height());
    const QPixmap shadow =
        cachedShadow(fullKey, target.size(), color, radius, painter.device()->devicePixelRatioF(),
                     [&](QPainter& p, QPointF origin) { p.drawImage(QRectF(origin, target.size()), image); });
    painter.drawPixmap(QPointF(target.x() - radius, target.y() - radius + offsetY), shadow);
}

}  // namespace orvane
