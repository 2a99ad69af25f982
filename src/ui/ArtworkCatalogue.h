#pragma once

#include <QImage>
#include <QString>

namespace orvane {

// The application's own named artwork: resources/artwork/<name>.svg or .png,
// found through ResourceLocator. Names are matched exactly. Each file is
// read once per run and each rendering kept (by box, pixel ratio and part),
// so a repaint never reads the disk.
class ArtworkCatalogue {
public:
    static bool contains(const QString& name);
    // The artwork rendered into a box of logical pixels at the given pixel
    // ratio, aspect kept: fitted inside it, or filling it with the overflow
    // cut off. A null image when there is no such artwork.
    static QImage render(const QString& name, QSizeF box, qreal pixelRatio,
                         Qt::AspectRatioMode mode = Qt::KeepAspectRatio);
    // A part of the artwork, in its own units, stretched over a box of
    // logical pixels: for textures drawn as tiles. A null image when there
    // is no such artwork or the part is empty.
    static QImage renderPart(const QString& name, const QRectF& part, QSizeF box, qreal pixelRatio);
};

}  // namespace orvane
