#include "ui/ArtworkCatalogue.h"

#include <QPainter>
#include <QSvgRenderer>

#include <memory>
#include <optional>

#include "foundation/ResourceLocator.h"

namespace orvane {
namespace {

std::optional<QString> artworkPath(const QString& name) {
    // Only plain names: a name never reaches outside the artwork folder.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
        name.startsWith(QLatin1Char('.'))) {
        return std::nullopt;
    }
    for (const char* extension : {".svg", ".png"}) {
        const auto found = ResourceLocator::find(("artwork/" + name + extension).toStdString());
        if (found) {
            return QString::fromStdString(found->string());
        }
    }
    return std::nullopt;
}

// A transparent picture of the box at the pixel ratio, painted by `draw`
// (given the painter and the picture's pixel size).
template <typename Draw>
QImage paintedPicture(QSizeF box, qreal pixelRatio, Draw draw) {
    const QSize pixels = (box * pixelRatio).toSize().expandedTo(QSize(1, 1));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    draw(painter, QSizeF(pixels));
    painter.end();
    image.setDevicePixelRatio(pixelRatio);
    return image;
}

// An artwork file read for drawing: vector or bitmap.
struct LoadedArtwork {
    std::unique_ptr<QSvgRenderer> svg;
    QImage bitmap;

    static std::optional<LoadedArtwork> load(const QString& path) {
        LoadedArtwork artwork;
        if (path.endsWith(QLatin1String(".svg"))) {
            artwork.svg = std::make_unique<QSvgRenderer>();
            if (!artwork.svg->load(path)) {
                return std::nullopt;
            }
        } else if (!artwork.bitmap.load(path)) {
            return std::nullopt;
        }
        return artwork;
    }

    QSizeF naturalSize() const { return svg ? QSizeF(svg->defaultSize()) : QSizeF(bitmap.size()); }

    // Draws the part (in the artwork's own units; all of it when empty) over the target.
    void draw(QPainter& painter, const QRectF& target, const QRectF& part = {}) const {
        if (svg) {
            if (!part.isEmpty()) {
                svg->setViewBox(part);
            }
            svg->render(&painter, target);
        } else {
            painter.drawImage(target, bitmap, part.isEmpty() ? QRectF(bitmap.rect()) : part);
        }
    }
};

}  // namespace

bool ArtworkCatalogue::contains(const QString& name) { return artworkPath(name).has_value(); }

QImage ArtworkCatalogue::render(const QString& name, QSizeF box, qreal pixelRatio, Qt::AspectRatioMode mode) {
    const auto path = artworkPath(name);
    if (!path || box.isEmpty()) {
        return {};
    }
    const auto artwork = LoadedArtwork::load(*path);
    if (!artwork) {
        return {};
    }
    return paintedPicture(box, pixelRatio, [&](QPainter& painter, QSizeF pixels) {
        const QSizeF fitted = artwork->naturalSize().scaled(pixels, mode);
        const QPointF origin((pixels.width() - fitted.width()) / 2, (pixels.height() - fitted.height()) / 2);
        artwork->draw(painter, QRectF(origin, fitted));
    });
}

QImage ArtworkCatalogue::renderPart(const QString& name, const QRectF& part, QSizeF box, qreal pixelRatio) {
    const auto path = artworkPath(name);
    if (!path || box.isEmpty() || part.isEmpty()) {
        return {};
    }
    const auto artwork = LoadedArtwork::load(*path);
    if (!artwork) {
        return {};
    }
    return paintedPicture(box, pixelRatio, [&](QPainter& painter, QSizeF pixels) {
        artwork->draw(painter, QRectF(QPointF(0, 0), pixels), part);
    });
}

}  // namespace orvane
