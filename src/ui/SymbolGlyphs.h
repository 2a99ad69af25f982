#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

#include <string_view>

class QPainter;

namespace orvane {

// The one table from the platform symbol names the screens use to glyphs of
// the Material Icons font (Debian's fonts-material-design-icons-iconfont).
class SymbolGlyphs {
public:
    // The glyph for a symbol name; unknown names get a neutral dot.
    static QString glyph(std::string_view symbolName);
    static bool isKnown(std::string_view symbolName);
    static QFont font(double pixelSize);
    // `strategy` joins the font's, e.g. `QFont::NoSubpixelAntialias` for a
    // row laid from a picture, whose text is antialiased in grey only.
    static void paint(QPainter& painter, const QRectF& rect, std::string_view symbolName, const QColor& color,
                      double pixelSize, QFont::StyleStrategy strategy = QFont::PreferDefault);
};

}  // namespace orvane
