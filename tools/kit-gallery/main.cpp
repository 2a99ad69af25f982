#include <QApplication>
#include <QDir>

#include <cstdio>
#include <exception>
#include <string_view>

#include "GalleryRenderer.h"
#include "ui/CompactScrollerStyle.h"

// orvane-kit-gallery --out DIR: writes PNGs of every interface-kit component.
int main(int argc, char** argv) {
    QString out;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--out" && i + 1 < argc) {
            out = QString::fromLocal8Bit(argv[++i]);
        }
    }
    if (out.isEmpty()) {
        std::fprintf(stderr, "usage: orvane-kit-gallery --out DIR\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    QApplication::setStyle(new orvane::CompactScrollerStyle);
    // Renderings show every component at rest, with no transition half-way.
    QApplication::setEffectEnabled(Qt::UI_General, false);
    if (!QDir().mkpath(out)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(out));
        return 1;
    }
    try {
        const QStringList files = orvane::GalleryRenderer(QDir(out)).renderAll();
        for (const QString& file : files) {
            std::printf("%s\n", qPrintable(file));
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
