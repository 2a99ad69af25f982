#include "ui/ArtworkCatalogue.h"

#include <QCache>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

#include <memory>
#include <mutex>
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

    static std::shared_ptr<LoadedArtwork> load(const QString& path) {
        auto artwork = std::make_shared<LoadedArtwork>();
        if (path.endsWith(QLatin1String(".svg"))) {
            artwork->svg = std::make_unique<QSvgRenderer>();
            if (!artwork->svg->load(path)) {
                return nullptr;
            }
        } else if (!artwork->bitmap.load(path)) {
            return nullptr;
        }
        return artwork;
    }

    QSizeF naturalSize() const { return svg ? QSizeF(svg->defaultSize()) : QSizeF(bitmap.size()); }

    // Draws the part (in the artwork's own units; all of it when empty) over the target.
    void draw(QPainter& painter, const QRectF& target, const QRectF& part = {}) const {
        if (svg) {
            const QRectF whole = svg->viewBoxF();
            if (!part.isEmpty()) {
                svg->setViewBox(part);
            }
            svg->render(&painter, target);
            // The renderer is shared by every later drawing of this artwork.
            svg->setViewBox(whole);
        } else {
            painter.drawImage(target, bitmap, part.isEmpty() ? QRectF(bitmap.rect()) : part);
        }
    }
};

// Each artwork file is read once per run and each rendering kept by its box,
// pixel ratio and part: repaints (a row after every stored event, a window
// being resized back and forth) then never touch the disk or the SVG parser.
class ArtworkStore {
public:
    static ArtworkStore& shared() {
        static ArtworkStore store;
        return store;
    }

    bool contains(const QString& name) {
        std::lock_guard lock(mutex_);
        return artworkLocked(name) != nullptr;
    }

    template <typename Draw>
    QImage rendering(const QString& name, const QString& key, QSizeF box, qreal pixelRatio, Draw draw) {
        std::lock_guard lock(mutex_);
        if (const QImage* kept = renderings_.object(key)) {
            return *kept;
        }
        const auto artwork = artworkLocked(name);
        if (!artwork) {
            return {};
        }
        const QImage image = paintedPicture(box, pixelRatio, [&](QPainter& painter, QSizeF pixels) {
            draw(*artwork, painter, pixels);
        });
        renderings_.insert(key, new QImage(image), std::max<qsizetype>(1, image.sizeInBytes() / 1024));
        return image;
    }

private:
    // About 24 MB of renderings; the least recently used go first.
    ArtworkStore() : renderings_(24 * 1024) {}

    std::shared_ptr<LoadedArtwork> artworkLocked(const QString& name) {
        const auto found = artwork_.constFind(name);
        if (found != artwork_.constEnd()) {
            return *found;
        }
        // A missing or unreadable file is remembered as such too.
        const auto path = artworkPath(name);
        auto artwork = path ? LoadedArtwork::load(*path) : nullptr;
        artwork_.insert(name, artwork);
        return artwork;
    }

    std::mutex mutex_;
    QHash<QString, std::shared_ptr<LoadedArtwork>> artwork_;
    QCache<QString, QImage> renderings_;
};

QString renderingKey(const QString& name, QSizeF box, qreal pixelRatio, int mode, const QRectF& part) {
    return QStringLiteral("%1|%2x%3@%4|%5|%6,%7,%8,%9")
        .arg(name)
        .arg(box.width())
        .arg(box.height())
        .arg(pixelRatio)
        .arg(mode)
        .arg(part.x())
        .arg(part.y())
        .arg(part.width())
        .arg(part.height());
}

}  // namespace

bool ArtworkCatalogue::contains(const QString& name) { return ArtworkStore::shared().contains(name); }

QImage ArtworkCatalogue::render(const QString& name, QSizeF box, qreal pixelRatio, Qt::AspectRatioMode mode) {
    if (box.isEmpty()) {
        return {};
    }
    return ArtworkStore::shared().rendering(
        name, renderingKey(name, box, pixelRatio, static_cast<int>(mode), {}), box, pixelRatio,
        [mode](const LoadedArtwork& artwork, QPainter& painter, QSizeF pixels) {
            const QSizeF fitted = artwork.naturalSize().scaled(pixels, mode);
            const QPointF origin((pixels.width() - fitted.width()) / 2, (pixels.height() - fitted.height()) / 2);
            artwork.draw(painter, QRectF(origin, fitted));
        });
}

QImage ArtworkCatalogue::renderPart(const QString& name, const QRectF& part, QSizeF box, qreal pixelRatio) {
    if (box.isEmpty() || part.isEmpty()) {
        return {};
    }
    return ArtworkStore::shared().rendering(name, renderingKey(name, box, pixelRatio, -1, part), box, pixelRatio,
                                            [&part](const LoadedArtwork& artwork, QPainter& painter, QSizeF pixels) {
                                                artwork.draw(painter, QRectF(QPointF(0, 0), pixels), part);
                                            });
}

}  // namespace orvane
