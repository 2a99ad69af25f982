#include "ui/ArtworkCatalogue.h"

#include <QPainter>
#include <QSvgRenderer>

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

}  // namespace

bool ArtworkCatalogue::contains(const QString& name) { return artworkPath(name).has_value(); }

QImage ArtworkCatalogue::render(const QString& name, QSizeF box, qreal pixelRatio, Qt::AspectRatioMode mode) {
    const auto path = artworkPath(name);
    if (!path || box.isEmpty()) {
        return {};
    }
    const QSize pixels = (box * pixelRatio).toSize().expandedTo(QSize(1, 1));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QSizeF natural;
    QSvgRenderer svg;
    QImage bitmap;
    if (path->endsWith(QLatin1String(".svg"))) {
        if (!svg.load(*path)) {
            return {};
        }
        natural = svg.defaultSize();
    } else {
        if (!bitmap.load(*path)) {
            return {};
        }
        natural = bitmap.size();
    }
    const QSizeF fitted = natural.scaled(QSizeF(pixels), mode);
    const QRectF target(QPointF((pixels.width() - fitted.width()) / 2, (pixels.height() - fitted.height()) / 2),
                        fitted);
    if (svg.isValid()) {
        svg.render(&painter, target);
    } else {
        painter.drawImage(target, bitmap);
    }
    painter.end();
    image.setDevicePixelRatio(pixelRatio);
    return image;
}

QImage ArtworkCatalogue::renderPart(const QString& name, const QRectF& part, QSizeF box, qreal pixelRatio) {
    const auto path = artworkPath(name);
    if (!path || box.isEmpty() || part.isEmpty()) {
        return {};
    }
    const QSize pixels = (box * pixelRatio).toSize().expandedTo(QSize(1, 1));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF target(QPointF(0, 0), QSizeF(pixels));
    if (path->endsWith(QLatin1String(".svg"))) {
        QSvgRenderer svg;
        if (!svg.load(*path)) {
            return {};
        }
        svg.setViewBox(part);
        svg.render(&painter, target);
    } else {
        QImage bitmap;
        if (!bitmap.load(*path)) {
            return {};
        }
        painter.drawImage(target, bitmap, part);
    }
    painter.end();
    image.setDevicePixelRatio(pixelRatio);
    return image;
}

}  // namespace orvane
