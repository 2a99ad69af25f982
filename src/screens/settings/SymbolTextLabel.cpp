/*
 * Places a glyph and a text label side by side with 6 pixels between them. setContent() sets both,
 * so they change together.
 */
#include "screens/settings/SymbolTextLabel.h"

#include <QBoxLayout>

#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"
#include "ui/SymbolGlyphs.h"

namespace orvane {

SymbolTextLabel::SymbolTextLabel(TextStyle style, QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    const QFont font = OrvaneTheme::font(style);
    // The symbol is 2 pixels larger than the text, so 13 gives 15. This needs a theme font sized
    // in pixels; pixelSize() is -1 otherwise.
    symbol_ = new PlainLabel(QString(), SymbolGlyphs::font(font.pixelSize() + 2), ColorToken::textSecondary, this);
    text_ = new PlainLabel(QString(), style, ColorToken::textSecondary, this);
    layout->addWidget(symbol_);
    layout->addWidget(text_, 1);
}

void SymbolTextLabel::setContent(const QString& text, const QString& symbolName, ColorToken color) {
    // Kept because the label holds only the glyph.
    symbolName_ = symbolName;
    symbol_->setText(SymbolGlyphs::glyph(symbolName.toStdString()));
    symbol_->setColorToken(color);
    text_->setText(text);
    text_->setColorToken(color);
}

QString SymbolTextLabel::text() const { return text_->text(); }

}  // namespace orvane
