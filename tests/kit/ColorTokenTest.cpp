/*
 * Pins the palette behind ColorToken. One table checks the packed RGB value that resolve returns
 * for the dark and light appearance, and the other tests check the split into channels and the
 * order of the full token list.
 */
#include <gtest/gtest.h>

#include "kit/ColorToken.h"

namespace orvane {
namespace {

struct TokenCase {
    ColorToken token;
    std::uint32_t dark;
    std::uint32_t light;
};

TEST(ColorTokenTest, ResolvesDarkAndLightValues) {
    // The last four rows before the two facets and the facets themselves include tokens with one
    // value for both appearances, so a change to just one side of such a token fails here.
    const TokenCase cases[] = {
        {ColorToken::bgVoid, 0x191B1A, 0xEEE9DC},
        {ColorToken::bgSelection, 0x373B2D, 0xD4D4C0},
        {ColorToken::parchmentKeyline, 0xA1865A, 0xAE966C},
        {ColorToken::borderBronze, 0x38362F, 0x76542E},
        {ColorToken::borderDim, 0x38362F, 0xB6AA92},
        {ColorToken::edgeShadow, 0x0D0F0D, 0x574A36},
        {ColorToken::accentAmber, 0xD09A43, 0x9A611A},
        {ColorToken::accentWine, 0x7A3F35, 0x79352F},
        {ColorToken::textPrimary, 0xE8DFCA, 0x29271F},
        {ColorToken::textOnAccent, 0x211B12, 0xFFF9EE},
        {ColorToken::shadow, 0x000000, 0x574A36},
        {ColorToken::disabledOverlay, 0x141513, 0xF7F2E7},
        {ColorToken::textParchment, 0x272115, 0x272115},
        {ColorToken::textParchmentMuted, 0x5B4A2C, 0x5B4A2C},
        {ColorToken::textOnDestructive, 0xFFF9EE, 0xFFF9EE},
        {ColorToken::facetHighlight, 0xFFFFFF, 0xFFFFFF},
        {ColorToken::facetShadow, 0x000000, 0x000000},
    };
    for (const TokenCase& c : cases) {
        // The trace adds the token's name to a failure, since the two comparisons below would
        // otherwise print bare numbers.
        SCOPED_TRACE(std::string(colorTokenName(c.token)));
        EXPECT_EQ(resolve(c.token, true).rgb, c.dark);
        EXPECT_EQ(resolve(c.token, false).rgb, c.light);
    }
}

TEST(ColorTokenTest, SplitsChannelsFromTheHexValue) {
    // The dark amber is 0xD09A43, so the three bytes from high to low must come back as D0, 9A and
    // 43.
    const SrgbColor amber = resolve(ColorToken::accentAmber, true);
    EXPECT_EQ(amber.red(), 0xD0);
    EXPECT_EQ(amber.green(), 0x9A);
    EXPECT_EQ(amber.blue(), 0x43);
}

TEST(ColorTokenTest, ListsEveryTokenOnceInDeclarationOrder) {
    const auto& tokens = allColorTokens();
    // The size check is fatal because the next lines index into the list. Entry 16 pins the
    // middle, so a token moved across it is noticed even when both ends stay put.
    ASSERT_EQ(tokens.size(), 33u);
    EXPECT_EQ(tokens.front(), ColorToken::bgVoid);
    EXPECT_EQ(colorTokenName(tokens[16]), "borderInner");
    EXPECT_EQ(tokens.back(), ColorToken::facetShadow);
}

}  // namespace
}  // namespace orvane
