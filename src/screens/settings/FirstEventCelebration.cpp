/*
 * Builds a panel holding one row, with a glyph, two lines of text and a button, and paints an
 * accent strip along its left side. A click on the button is only passed on as the dismissed
 * signal: the panel neither hides nor deletes itself, so its owner has to act on it.
 */
#include "screens/settings/FirstEventCelebration.h"

#include <QBoxLayout>
#include <QPainter>

#include "screens/settings/SettingsPanelParts.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"
#include "ui/SymbolGlyphs.h"

namespace orvane {

using namespace settings_parts;

FirstEventCelebration::FirstEventCelebration(QWidget* parent)
    : OrvanePanel(OrvaneSurfaceRole::raised, false, false, 8, parent) {
    setObjectName(QStringLiteral("dink-celebration"));
    setPadding(12);
    auto* line = row(12, this);
    auto* box = boxOf(line);
    const QFont emphasis = OrvaneTheme::font(TextStyle::bodyEmphasis);
    // The glyph is text in a symbol font, 6 pixels larger than the title beside it. This relies on
    // the theme sizing its fonts in pixels, as pixelSize() is -1 for one sized in points.
    box->addWidget(new PlainLabel(SymbolGlyphs::glyph("party.popper.fill"),
                                  SymbolGlyphs::font(emphasis.pixelSize() + 6), ColorToken::accentMoss, line),
                   0, Qt::AlignTop);
    auto* words = column(4, line);
    boxOf(words)->addWidget(
        label(QStringLiteral("First Dink event received"), TextStyle::bodyEmphasis, ColorToken::textPrimary, words));
    auto* detail = label(QStringLiteral("Orvane is now receiving live gameplay events from RuneLite."),
                         TextStyle::secondary, ColorToken::textSecondary, words);
    detail->setWordWrap(true);
    boxOf(words)->addWidget(detail);
    // The stretch of 1 gives the words all spare width, which keeps the button at the right end.
    box->addWidget(words, 1);
    box->addSpacing(8);
    auto* dismiss = new OrvaneButton(QStringLiteral("Dismiss celebration"), OrvaneButtonRole::quiet, true, line);
    dismiss->setObjectName(QStringLiteral("dink-celebration-dismiss"));
    dismiss->setSymbol(QStringLiteral("xmark"));
    connect(dismiss, &QAbstractButton::clicked, this, &FirstEventCelebration::dismissed);
    box->addWidget(dismiss, 0, Qt::AlignTop);
    contentLayout()->addWidget(line);
}

void FirstEventCelebration::paintEvent(QPaintEvent* event) {
    OrvanePanel::paintEvent(event);
    QPainter painter(this);
    const QRectF plate = plateRect();
    // Drawn after the base class so that it lies on top, and kept 8 pixels short at both ends: on
    // a plate 60 high the strip is 44 long.
    painter.fillRect(QRectF(plate.left(), plate.top() + 8, 1.5, plate.height() - 16),
                     OrvaneTheme::color(ColorToken::accentMoss, OrvaneTheme::isDark(this)));
}

}  // namespace orvane
