/*
 * Paints a score over a shield glyph in a widget of fixed size.
 */
#include "screens/today/TodayScoreShield.h"

#include <QPainter>

#include "ui/OrvaneTheme.h"
#include "ui/SymbolGlyphs.h"

namespace orvane {

TodayScoreShield::TodayScoreShield(QString score, QWidget* parent) : QWidget(parent), score_(std::move(score)) {
    // The size does not follow the text, so a long score is not given more room. The score is
    // painted rather than held in a label, so the accessible name is what passes it to a screen
    // reader.
    setFixedSize(31, 31);
    setAccessibleName(QStringLiteral("Score ") + score_);
}

void TodayScoreShield::paintEvent(QPaintEvent*) {
    const bool dark = OrvaneTheme::isDark(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    SymbolGlyphs::paint(painter, rect(), "shield.fill", OrvaneTheme::color(ColorToken::accentAmber, dark), 31);
    QFont font = OrvaneTheme::tabularFiguresFont(TextStyle::caption);
    font.setPixelSize(12);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(OrvaneTheme::color(ColorToken::textOnAccent, dark));
    // Drawn one pixel above the exact middle of the glyph's box.
    painter.drawText(QRectF(rect()).translated(0, -1), Qt::AlignCenter, score_);
}

}  // namespace orvane
