/*
 * Holds the colour table behind the tokens and answers lookups by using a token's numeric value as
 * the row index. That works only while rows and enumerators stand in the same order, which is
 * checked at compile time. The table is constant and shared, so lookups allocate nothing. A new
 * token needs an enumerator, a row at the same position and a higher colorTokenCount.
 */
#include "kit/ColorToken.h"

namespace orvane {
namespace {

// One row of the table; both colours are written 0xRRGGBB, as SrgbColor expects.
struct TokenEntry {
    ColorToken token;
    std::string_view name;
    std::uint32_t dark;
    std::uint32_t light;
};

// Declaration order; fixed tokens carry the same value twice.
constexpr std::array<TokenEntry, colorTokenCount> tokenTable{{
    {ColorToken::bgVoid, "bgVoid", 0x191B1A, 0xEEE9DC},
    {ColorToken::bgSidebar, "bgSidebar", 0x191D1A, 0xE2DDCF},
    {ColorToken::bgPanel, "bgPanel", 0x20221F, 0xF7F2E7},
    {ColorToken::bgPanelRaised, "bgPanelRaised", 0x252822, 0xFFF9EE},
    {ColorToken::bgHeader, "bgHeader", 0x292C26, 0xD4D4C0},
    {ColorToken::bgInset, "bgInset", 0x1F211F, 0xE8E2D5},
    {ColorToken::bgProgress, "bgProgress", 0x1F211F, 0xE8E2D5},
    {ColorToken::bgSearch, "bgSearch", 0x191B18, 0xE8E2D5},
    {ColorToken::bgSelection, "bgSelection", 0x373B2D, 0xD4D4C0},
    {ColorToken::selectionUpperPlane, "selectionUpperPlane", 0x555241, 0xAAA58F},
    {ColorToken::bgParchment, "bgParchment", 0xBC9F74, 0xD5C79C},
    {ColorToken::bgParchmentMuted, "bgParchmentMuted", 0xB3986E, 0xC6B98F},
    {ColorToken::parchmentHighlight, "parchmentHighlight", 0xCEB085, 0xE6D8AE},
    {ColorToken::parchmentEdge, "parchmentEdge", 0x6D5F49, 0x8A7658},
    {ColorToken::parchmentKeyline, "parchmentKeyline", 0xA1865A, 0xAE966C},
    {ColorToken::borderBronze, "borderBronze", 0x38362F, 0x76542E},
    {ColorToken::borderInner, "borderInner", 0x3C3930, 0xA69C88},
    {ColorToken::borderDim, "borderDim", 0x38362F, 0xB6AA92},
    {ColorToken::edgeShadow, "edgeShadow", 0x0D0F0D, 0x574A36},
    {ColorToken::accentAmber, "accentAmber", 0xD09A43, 0x9A611A},
    {ColorToken::accentMoss, "accentMoss", 0x7D875B, 0x596638},
    {ColorToken::accentClay, "accentClay", 0xA45F39, 0x8A4829},
    {ColorToken::accentWine, "accentWine", 0x7A3F35, 0x79352F},
    {ColorToken::textPrimary, "textPrimary", 0xE8DFCA, 0x29271F},
    {ColorToken::textSecondary, "textSecondary", 0xB4AA96, 0x625C4E},
    {ColorToken::textParchment, "textParchment", 0x272115, 0x272115},
    {ColorToken::textParchmentMuted, "textParchmentMuted", 0x5B4A2C, 0x5B4A2C},
    {ColorToken::textOnAccent, "textOnAccent", 0x211B12, 0xFFF9EE},
    {ColorToken::textOnDestructive, "textOnDestructive", 0xFFF9EE, 0xFFF9EE},
    {ColorToken::shadow, "shadow", 0x000000, 0x574A36},
    {ColorToken::disabledOverlay, "disabledOverlay", 0x141513, 0xF7F2E7},
    {ColorToken::facetHighlight, "facetHighlight", 0xFFFFFF, 0xFFFFFF},
    {ColorToken::facetShadow, "facetShadow", 0x000000, 0x000000},
}};

// Compares each row's token with its index. A row left out at the end is caught too: it would be
// zero-filled, and so read as bgVoid at an index other than 0.
constexpr bool tableFollowsDeclarationOrder() {
    for (std::size_t i = 0; i < tokenTable.size(); ++i) {
        if (static_cast<std::size_t>(tokenTable[i].token) != i) {
            return false;
        }
    }
    return true;
}
// Without this check, two swapped rows would compile and quietly exchange their colours and names.
static_assert(tableFollowsDeclarationOrder());

// Built from the table at compile time, so the list cannot differ from it in order or content.
constexpr std::array<ColorToken, colorTokenCount> tokenList = [] {
    std::array<ColorToken, colorTokenCount> list{};
    for (std::size_t i = 0; i < tokenTable.size(); ++i) {
        list[i] = tokenTable[i].token;
    }
    return list;
}();

// The index is not range-checked, so the token must be one of the declared enumerators.
const TokenEntry& entry(ColorToken token) { return tokenTable[static_cast<std::size_t>(token)]; }

}  // namespace

SrgbColor resolve(ColorToken token, bool dark) {
    const TokenEntry& e = entry(token);
    // accentAmber in the dark appearance gives 0xD09A43: red 208, green 154, blue 67.
    return SrgbColor{dark ? e.dark : e.light};
}

std::string_view colorTokenName(ColorToken token) { return entry(token).name; }

// The reference is to a constant that lasts for the whole program, so callers may keep it.
const std::array<ColorToken, colorTokenCount>& allColorTokens() { return tokenList; }

}  // namespace orvane
