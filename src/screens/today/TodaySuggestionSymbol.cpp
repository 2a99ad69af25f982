/*
 * Shows a named glyph as an amber label, held to the top and centred across its width.
 */
#include "screens/today/TodaySuggestionSymbol.h"

#include "ui/SymbolGlyphs.h"

namespace orvane {

TodaySuggestionSymbol::TodaySuggestionSymbol(std::string_view symbolName, QWidget* parent)
    : PlainLabel(SymbolGlyphs::glyph(symbolName), SymbolGlyphs::font(20), ColorToken::accentAmber, parent) {
    setAlignment(Qt::AlignTop | Qt::AlignHCenter);
}

}  // namespace orvane
