/*
 * Draws one small glyph for a trend direction, with the same words as tool tip and accessible
 * name.
 */
#include "screens/mistakes/TrendArrow.h"

#include <QPainter>

#include "features/mistakes/MistakePanelTexts.h"
#include "ui/OrvaneTheme.h"
#include "ui/QtText.h"
#include "ui/SymbolGlyphs.h"

namespace orvane {
namespace {

// In the 15 by 15 box this leaves about 1 pixel on each side: (15 - 13) / 2.
constexpr double trendArrowPixelSize = 13;

}  // namespace

TrendArrow::TrendArrow(WeaknessTrendDirection direction, QWidget* parent) : QWidget(parent), direction_(direction) {
    const QString label = toQString(MistakePanelTexts::trendLabel(direction));
    setAccessibleName(label);
    setToolTip(label);
    setFixedSize(sizeHint());
}

QSize TrendArrow::sizeHint() const { return {15, 15}; }

void TrendArrow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The colour is looked up at each paint, so a repaint after a switch between light and dark
    // picks up the new one.
    SymbolGlyphs::paint(painter, QRectF(rect()), MistakePanelTexts::trendSymbol(direction_),
                        OrvaneTheme::color(MistakePanelTexts::trendColor(direction_), OrvaneTheme::isDark(this)),
                        trendArrowPixelSize);
}

}  // namespace orvane
