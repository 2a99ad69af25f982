/*
 * Lays out a caution glyph, a title over a message and an optional close button in one row, then
 * paints the plate behind them. The constructor builds everything once and keeps no pointers, so
 * the texts stay as first given. A click on the button only emits dismissRequested; the banner
 * neither hides nor deletes itself.
 */
#include "ui/OrvaneWarningBanner.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "ui/OrvaneButton.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"
#include "ui/SurfacePainter.h"
#include "ui/SymbolGlyphs.h"

namespace orvane {
namespace {

constexpr double bannerCut = 8;
constexpr int bannerPadding = 12;

}  // namespace

OrvaneWarningBanner::OrvaneWarningBanner(const QString& title, const QString& message, bool dismissible,
                                         QWidget* parent)
    : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    // The surface margins come off again in paintEvent, so the content starts 12 pixels inside the
    // painted plate.
    row->setContentsMargins(SurfacePainter::surfaceMargins() +
                            QMargins(bannerPadding, bannerPadding, bannerPadding, bannerPadding));
    row->setSpacing(12);
    const QFont titleFont = OrvaneTheme::font(TextStyle::bodyEmphasis);
    // pixelSize() is -1 for a font sized in points, so the sum needs a title font sized in pixels:
    // 14 gives a glyph of 16.
    row->addWidget(new PlainLabel(SymbolGlyphs::glyph("exclamationmark.triangle.fill"),
                                  SymbolGlyphs::font(titleFont.pixelSize() + 2), ColorToken::accentClay, this),
                   0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    auto* titleLabel = new PlainLabel(title, titleFont, ColorToken::textPrimary, this);
    auto* messageLabel = new PlainLabel(message, TextStyle::secondary, ColorToken::textSecondary, this);
    for (auto* label : {titleLabel, messageLabel}) {
        label->setWordWrap(true);
        texts->addWidget(label);
    }
    row->addLayout(texts, 1);
    row->addSpacing(8);
    if (dismissible) {
        auto* close = new OrvaneButton(tr("Dismiss warning"), OrvaneButtonRole::quiet, true, this);
        close->setSymbol(QStringLiteral("xmark"));
        connect(close, &QAbstractButton::clicked, this, &OrvaneWarningBanner::dismissRequested);
        row->addWidget(close, 0, Qt::AlignTop);
    }
}

void OrvaneWarningBanner::paintEvent(QPaintEvent*) {
    const bool dark = OrvaneTheme::isDark(this);
    QPainter painter(this);
    const QRectF plate = QRectF(rect()).marginsRemoved(SurfacePainter::surfaceMargins().toMarginsF());
    // The panel goes first, or it would cover the stripe. On a plate 60 high the stripe starts 8
    // down and is 60 - 16 = 44 high.
    SurfacePainter::paintPanel(painter, plate, {OrvaneSurfaceRole::raised, false, false, false}, bannerCut, isEnabled(),
                               dark, 0);
    // The stripe runs along the straight part of the leading edge.
    painter.fillRect(QRectF(plate.left(), plate.top() + bannerCut, 1.5, plate.height() - 2 * bannerCut),
                     OrvaneTheme::color(ColorToken::accentClay, dark));
}

}  // namespace orvane
