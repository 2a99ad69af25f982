#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>

#include "kit/ColorToken.h"
#include "kit/TextStyle.h"

class QWidget;

namespace orvane {

// The kit's colours and fonts as Qt values. A widget's appearance is read
// from its palette, so a window set to one scheme themes all its children.
class OrvaneTheme {
public:
    static QColor color(ColorToken token, bool dark, double opacity = 1.0);
    static QFont font(TextStyle style);
    // A style's size and weight in the system fixed font, for figures whose
    // digits must line up.
    static QFont digitsFont(TextStyle style);
    // A style's size and weight in a serif face whose digits share one width,
    // for figures in serif text (levels, XP, ranks) that must line up.
    static QFont tabularFiguresFont(TextStyle style);
    // The serif face at a size and weight the styles do not name.
    static QFont serifFont(double pixelSize, QFont::Weight weight = QFont::Normal);
    static QFont systemFont(double pixelSize, QFont::Weight weight = QFont::Normal);

    // Linear blend from a to b, used for hover and press transitions.
    static QColor mix(const QColor& a, const QColor& b, double t);

    static bool isDark(const QWidget* widget);
    // The scheme's tokens in Qt's colour roles.
    static QPalette palette(bool dark);
    // Sets the window's palette from the tokens; children inherit it.
    static void applyScheme(QWidget* window, bool dark);
    // Popups, menus, tool tips and dialogs are windows of their own and
    // inherit no window's palette: the application's follows the scheme.
    static void applyApplicationScheme(bool dark);

    // False when the desktop asks for reduced motion (its UI effects are off).
    static bool motionAllowed();
};

}  // namespace orvane
