// orvane-app-icons --out DIR: the application icon for the desktop's launcher,
// rendered from the brand mark at the sizes icon themes look for, as
// DIR/<N>x<N>/apps/orvane-rs.png, plus DIR/scalable/apps/orvane-rs.svg.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <array>
#include <cstdio>

#include "common/RenderingTool.h"
#include "foundation/ResourceLocator.h"

int main(int argc, char** argv) {
    return orvane::runRenderingTool(argc, argv, "orvane-app-icons", [](const QDir& out) {
        const auto source = orvane::ResourceLocator::find("artwork/BrandWaystone.svg");
        if (!source) {
            std::fprintf(stderr, "artwork/BrandWaystone.svg not found among the resources\n");
            return 1;
        }
        // This is the file's path, not its content; the same path is copied at the end.
        const QString svg = QString::fromStdString(source->string());
        QSvgRenderer renderer(svg);
        if (!renderer.isValid()) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(svg));
            return 1;
        }
        constexpr std::array sizes{16, 24, 32, 48, 64, 128, 256, 512};
        for (const int size : sizes) {
            // Both places take the same number, so 48 gives 48x48/apps.
            const QString folder = QStringLiteral("%1x%1/apps").arg(size);
            QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
            // A new QImage holds undefined pixels, so it has to be cleared before a drawing with
            // transparent parts goes over it.
            icon.fill(Qt::transparent);
            QPainter painter(&icon);
            painter.setRenderHint(QPainter::Antialiasing);
            // Without a target rectangle the drawing is scaled to the whole image, so each size is
            // rendered from the vector and not shrunk from a larger icon.
            renderer.render(&painter);
            // The painter must let go of the image before it is saved.
            painter.end();
            if (!out.mkpath(folder) || !icon.save(out.filePath(folder + QStringLiteral("/orvane-rs.png")))) {
                std::fprintf(stderr, "cannot write the %dx%d icon\n", size, size);
                return 1;
            }
        }
        const QString scalable = out.filePath(QStringLiteral("scalable/apps/orvane-rs.svg"));
        out.mkpath(QStringLiteral("scalable/apps"));
        // QFile::copy does not overwrite, so a file from an earlier run has to go first. On a
        // first run there is nothing to remove and the result does not matter.
        QFile::remove(scalable);
        // A folder that could not be created shows up here as a failed copy.
        if (!QFile::copy(svg, scalable)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(scalable));
            return 1;
        }
        return 0;
    });
}
