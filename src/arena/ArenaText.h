#pragma once

#include <limits>
#include <optional>

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPointF>
#include <QString>

#include "arena/ArenaPixelScale.h"
#include "arena/scene/ArenaFont.h"
#include "arena/scene/ArenaTextColor.h"

namespace orvane {

// A string in one of the arena's pixel fonts and colours, with a hard black
// copy one font pixel right and down drawn first. The scale is at least 1.
struct ArenaText {
    QString content;
    ArenaFont font = ArenaFont::plain11;
    ArenaTextColor color = ArenaTextColor::white;
    std::optional<int> explicitScale;

    int scale(int environmentScale = defaultArenaPixelScale) const;
    // 16 × scale logical pixels, whatever the screen's DPI.
    int pixelSize(int environmentScale = defaultArenaPixelScale) const { return 16 * scale(environmentScale); }
    int shadowOffset(int environmentScale = defaultArenaPixelScale) const { return scale(environmentScale); }
    QFont qfont(int environmentScale = defaultArenaPixelScale) const;
    // The content broken at spaces into lines no wider than `maxWidth`; a
    // word wider than that keeps a line of its own.
    QStringList lines(double maxWidth, int environmentScale = defaultArenaPixelScale) const;
    // Centred on `centre`, at the painter's opacity times `opacity`; text
    // wider than `maxWidth` wraps onto lines centred under each other.
    void paint(QPainter& painter, QPointF centre, int environmentScale = defaultArenaPixelScale, double opacity = 1.0,
               double maxWidth = std::numeric_limits<double>::infinity()) const;

    static QColor qcolor(ArenaTextColor color);
    // Registers the bundled pixel fonts with Qt, once per process.
    static void registerBundledFonts();
};

}  // namespace orvane
