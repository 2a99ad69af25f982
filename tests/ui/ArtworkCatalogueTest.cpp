#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "ui/ArtworkCatalogue.h"

namespace orvane {
namespace {

// Each artwork file is read once: once drawn, it draws again at any size or
// pixel ratio even after the file is gone, so no repaint reads the disk.
TEST(ArtworkCatalogue, AFileIsReadOnceAndEveryRenderingAfterComesFromMemory) {
    QTemporaryDir root;
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("artwork")));
    const QString file = root.filePath(QStringLiteral("artwork/CatalogueReadOnceProbe.svg"));
    {
        QFile svg(file);
        ASSERT_TRUE(svg.open(QIODevice::WriteOnly));
        svg.write(R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
                  R"(<rect width="10" height="10" fill="#ff0000"/></svg>)");
    }
    const QByteArray saved = qgetenv("ORVANE_RESOURCES");
    qputenv("ORVANE_RESOURCES", root.path().toUtf8());
    const QString name = QStringLiteral("CatalogueReadOnceProbe");
    const QImage first = ArtworkCatalogue::render(name, QSizeF(32, 32), 1);
    ASSERT_FALSE(first.isNull());
    ASSERT_TRUE(QFile::remove(file));

    EXPECT_TRUE(ArtworkCatalogue::contains(name));
    EXPECT_EQ(ArtworkCatalogue::render(name, QSizeF(32, 32), 1), first);
    const QImage larger = ArtworkCatalogue::render(name, QSizeF(34, 34), 2);
    ASSERT_FALSE(larger.isNull());
    EXPECT_EQ(larger.size(), QSize(68, 68));
    EXPECT_EQ(larger.pixelColor(34, 34), QColor(255, 0, 0));
    EXPECT_FALSE(ArtworkCatalogue::renderPart(name, QRectF(0, 0, 5, 5), QSizeF(8, 8), 1).isNull());
    // Drawing a part leaves the whole picture as it was.
    EXPECT_EQ(ArtworkCatalogue::render(name, QSizeF(20, 20), 1).pixelColor(19, 19), QColor(255, 0, 0));
    if (saved.isEmpty()) {
        qunsetenv("ORVANE_RESOURCES");
    } else {
        qputenv("ORVANE_RESOURCES", saved);
    }
}

}  // namespace
}  // namespace orvane
