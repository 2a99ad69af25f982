/*
 * Paints a fixed-size button as a single symbol, tinted by its colour token and the current theme,
 * with press and hover shown through opacity alone.
 */
#include "screens/sessions/NoteIconButton.h"

#include <QPainter>

#include "ui/OrvaneTheme.h"
#include "ui/SymbolGlyphs.h"

namespace orvane {

NoteIconButton::NoteIconButton(const QString& symbolName, ColorToken color, const QString& accessibleName,
                               QWidget* parent)
    : QAbstractButton(parent), symbol_(symbolName), color_(color) {
    setText(accessibleName);
    setAccessibleName(accessibleName);
    setCursor(Qt::PointingHandCursor);
    setFixedSize(sizeHint());
}

void NoteIconButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Pressed is tested first, so a press under the pointer gives 0.6 rather than the hover's
    // 0.85.
    const double opacity = isDown() ? 0.6 : (underMouse() ? 0.85 : 1.0);
    SymbolGlyphs::paint(painter, rect(), symbol_.toStdString(),
                        OrvaneTheme::color(color_, OrvaneTheme::isDark(this), opacity), 16);
}

}  // namespace orvane
