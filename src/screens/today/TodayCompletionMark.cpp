/*
 * Paints a tick box from a state fixed at construction, so a changed state needs a new mark.
 */
#include "screens/today/TodayCompletionMark.h"

#include <QPainter>

#include "ui/CutCornerPath.h"
#include "ui/OrvaneTheme.h"
#include "ui/SymbolGlyphs.h"

namespace orvane {

TodayCompletionMark::TodayCompletionMark(bool isDone, QWidget* parent) : QWidget(parent), isDone_(isDone) {
    setFixedSize(20, 20);
    // Lets a click on the box reach the widget beneath it, such as the row button that holds it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TodayCompletionMark::paintEvent(QPaintEvent*) {
    const bool dark = OrvaneTheme::isDark(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the outline at 0.5 and 19.5, so its 1-px stroke fills whole pixels
    // and isn't cut off at the edge.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.fillPath(cutCornerPath(box, 3), isDone_ ? OrvaneTheme::color(ColorToken::accentAmber, dark, 0.88)
                                                    : OrvaneTheme::color(ColorToken::bgVoid, dark, 0.4));
    strokeCutCorner(painter, box, 3, 0,
                    OrvaneTheme::color(isDone_ ? ColorToken::borderBronze : ColorToken::textSecondary, dark), 1);
    if (isDone_) {
        SymbolGlyphs::paint(painter, box, "checkmark", OrvaneTheme::color(ColorToken::textOnAccent, dark), 14);
    }
}

}  // namespace orvane
