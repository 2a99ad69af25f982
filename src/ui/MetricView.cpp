/*
 * Assembles the whole metric in the constructor as a column of labels: caption row, value, then
 * detail if given. Nothing is kept for later updates, and the child labels belong to the widget
 * through Qt's parent ownership.
 */
#include "ui/MetricView.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"
#include "ui/SymbolGlyphs.h"

namespace orvane {

MetricView::MetricView(const QString& label, const QString& value, const std::optional<QString>& detail,
                       const std::optional<QString>& systemImage, QWidget* parent)
    : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    auto* caption = new QHBoxLayout;
    caption->setSpacing(4);
    const QFont captionFont = OrvaneTheme::font(TextStyle::caption);
    if (systemImage) {
        // The symbol is set two pixels larger than the caption. This needs a caption font sized in
        // pixels, as pixelSize gives -1 for one sized in points.
        caption->addWidget(new PlainLabel(SymbolGlyphs::glyph(systemImage->toStdString()),
                                          SymbolGlyphs::font(captionFont.pixelSize() + 2), ColorToken::accentAmber,
                                          this));
    }
    caption->addWidget(new PlainLabel(label, captionFont, ColorToken::textSecondary, this));
    // Takes up the spare width, keeping symbol and caption together at the left.
    caption->addStretch(1);
    column->addLayout(caption);
    auto* figure = new PlainLabel(value, TextStyle::metric, ColorToken::textPrimary, this);
    figure->setWordWrap(true);
    column->addWidget(figure);
    if (detail) {
        auto* detailLabel = new PlainLabel(*detail, TextStyle::secondary, ColorToken::textSecondary, this);
        detailLabel->setWordWrap(true);
        column->addWidget(detailLabel);
    }
    // The widget reads as one phrase, such as "Price, 1200, per item"; the symbol is left out.
    QStringList spoken{label, value};
    if (detail) {
        spoken << *detail;
    }
    setAccessibleName(spoken.join(QStringLiteral(", ")));
}

}  // namespace orvane
