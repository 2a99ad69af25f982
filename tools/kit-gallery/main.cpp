/*
 * Runs the gallery renderer on the output folder and prints each returned path on its own line of
 * stdout; an exception from rendering becomes a message on stderr and a result of 1.
 */
#include <QDir>

#include <cstdio>
#include <exception>

#include "GalleryRenderer.h"
#include "common/RenderingTool.h"

// orvane-kit-gallery --out DIR: writes PNGs of every interface-kit component.
int main(int argc, char** argv) {
    return orvane::runRenderingTool(argc, argv, "orvane-kit-gallery", [](const QDir& out) {
        try {
            const QStringList files = orvane::GalleryRenderer(out).renderAll();
            for (const QString& file : files) {
                std::printf("%s\n", qPrintable(file));
            }
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s\n", error.what());
            return 1;
        }
        return 0;
    });
}
