/*
 * Turns the kit's colour tokens and text styles into Qt colours, fonts and palettes. Everything is
 * static and nothing is cached: the scheme lives in the palettes set by applyScheme and
 * applyApplicationScheme, and isDark reads it back from a widget's palette. Widgets therefore ask
 * isDark first and pass the answer to color. The style-based fonts take size and weight from one
 * lookup and differ in the family they choose.
 */
#include "ui/OrvaneTheme.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPalette>
#include <QToolTip>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace orvane {
namespace {

QFont::Weight qtWeight(FontWeight weight) {
    switch (weight) {
        case FontWeight::regular:
            return QFont::Normal;
        case FontWeight::medium:
            return QFont::Medium;
        case FontWeight::semibold:
            return QFont::DemiBold;
    }
    // Reached just for a value outside the enumerators; it gives the function a result on every
    // path.
    return QFont::Normal;
}

// Sizes are given in points of a 72-dpi layout, which are our logical pixels.
void setSize(QFont& font, double pixelSize) {
    // Qt takes whole pixel sizes above 0, so the size is rounded and held at 1 or more: 10.5
    // becomes 11 and 0.3 becomes 1.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
}

}  // namespace

// The opacity argument becomes the alpha outright. It is clamped first, since setAlphaF accepts 0
// to 1.
QColor OrvaneTheme::color(ColorToken token, bool dark, double opacity) {
    const SrgbColor c = resolve(token, dark);
    QColor result(c.red(), c.green(), c.blue());
    result.setAlphaF(static_cast<float>(std::clamp(opacity, 0.0, 1.0)));
    return result;
}

QFont OrvaneTheme::serifFont(double pixelSize, QFont::Weight weight) {
    QFont font;
    // Qt tries the families in this order, so text keeps a serif look where the first face is not
    // installed.
    font.setFamilies({QStringLiteral("Caladea"), QStringLiteral("DejaVu Serif"), QStringLiteral("serif")});
    font.setStyleHint(QFont::Serif);
    font.setWeight(weight);
    setSize(font, pixelSize);
    return font;
}

QFont OrvaneTheme::systemFont(double pixelSize, QFont::Weight weight) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setWeight(weight);
    setSize(font, pixelSize);
    return font;
}

QFont OrvaneTheme::font(TextStyle style) {
    const TextStyleFont look = textStyleFont(style);
    // A monospaced style goes to digitsFont, which looks up the same style again and so keeps its
    // size and weight.
    if (look.design == FontDesign::monospaced) {
        return digitsFont(style);
    }
    return serifFont(look.pointSize, qtWeight(look.weight));
}

// Ignores the style's own design, so a serif style also comes out in the fixed font here.
QFont OrvaneTheme::digitsFont(TextStyle style) {
    const TextStyleFont look = textStyleFont(style);
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setWeight(qtWeight(look.weight));
    setSize(font, look.pointSize);
    return font;
}

QFont OrvaneTheme::tabularFiguresFont(TextStyle style) {
    const TextStyleFont look = textStyleFont(style);
    // Caladea's default figures are proportional and Qt 6.4 cannot ask a font
    // for its tabular ones; DejaVu Serif's default figures are tabular.
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Serif"), QStringLiteral("serif")});
    font.setStyleHint(QFont::Serif);
    font.setWeight(qtWeight(look.weight));
    setSize(font, look.pointSize);
    return font;
}

// Blends every channel, alpha included: from 0.2 to 0.6 at t = 0.25 gives 0.3. Nothing clamps t,
// so callers should keep it between 0 and 1.
QColor OrvaneTheme::mix(const QColor& a, const QColor& b, double t) {
    const auto lerp = [t](float x, float y) { return x + static_cast<float>(t) * (y - x); };
    return QColor::fromRgbF(lerp(a.redF(), b.redF()), lerp(a.greenF(), b.greenF()), lerp(a.blueF(), b.blueF()),
                            lerp(a.alphaF(), b.alphaF()));
}

// Judges by the lightness of the Window colour, so a widget whose own palette changes that role
// also changes its answer. A null widget means the application's palette.
bool OrvaneTheme::isDark(const QWidget* widget) {
    const QPalette palette = widget != nullptr ? widget->palette() : QApplication::palette();
    return palette.color(QPalette::Window).lightnessF() < 0.5;
}

QPalette OrvaneTheme::palette(bool dark) {
    QPalette palette;
    const auto set = [&](QPalette::ColorRole role, ColorToken token) {
        // Writes the colour to the active, inactive and disabled groups alike, so a window does
        // not change colour when it loses focus. Roles not listed below keep the values of a
        // default-constructed palette.
        palette.setColor(QPalette::All, role, color(token, dark));
    };
    set(QPalette::Window, ColorToken::bgVoid);
    set(QPalette::WindowText, ColorToken::textPrimary);
    set(QPalette::Base, ColorToken::bgInset);
    set(QPalette::AlternateBase, ColorToken::bgPanel);
    set(QPalette::Text, ColorToken::textPrimary);
    set(QPalette::Button, ColorToken::bgPanelRaised);
    set(QPalette::ButtonText, ColorToken::textPrimary);
    set(QPalette::ToolTipBase, ColorToken::bgPanelRaised);
    set(QPalette::ToolTipText, ColorToken::textPrimary);
    set(QPalette::Highlight, ColorToken::accentAmber);
    set(QPalette::HighlightedText, ColorToken::textOnAccent);
    set(QPalette::PlaceholderText, ColorToken::textSecondary);
    set(QPalette::Mid, ColorToken::borderDim);
    set(QPalette::Dark, ColorToken::edgeShadow);
    set(QPalette::Light, ColorToken::borderInner);
    set(QPalette::Midlight, ColorToken::borderInner);
    set(QPalette::Shadow, ColorToken::shadow);
    set(QPalette::BrightText, ColorToken::textPrimary);
    set(QPalette::Link, ColorToken::accentAmber);
    set(QPalette::LinkVisited, ColorToken::accentClay);
    return palette;
}

// The window must not be null. The automatic fill paints its background in the palette's Window
// role, the same colour that isDark reads.
void OrvaneTheme::applyScheme(QWidget* window, bool dark) {
    window->setPalette(palette(dark));
    window->setAutoFillBackground(true);
}

void OrvaneTheme::applyApplicationScheme(bool dark) {
    const QPalette scheme = palette(dark);
    QApplication::setPalette(scheme);
    // Tool tips keep a palette and font of their own in Qt, so setting the application's palette
    // is not relied on to reach them.
    QToolTip::setPalette(scheme);
    QToolTip::setFont(font(TextStyle::secondary));
}

bool OrvaneTheme::motionAllowed() { return QApplication::isEffectEnabled(Qt::UI_General); }

}  // namespace orvane
