#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace orvane {

// The application's named colours. Every token but five follows the
// appearance (dark or light); the fixed ones give one value for both.
enum class ColorToken {
    bgVoid,
    bgSidebar,
    bgPanel,
    bgPanelRaised,
    bgHeader,
    bgInset,
    bgProgress,
    bgSearch,
    bgSelection,
    selectionUpperPlane,
    bgParchment,
    bgParchmentMuted,
    parchmentHighlight,
    parchmentEdge,
    parchmentKeyline,
    borderBronze,
    borderInner,
    borderDim,
    edgeShadow,
    accentAmber,
    accentMoss,
    accentClay,
    accentWine,
    textPrimary,
    textSecondary,
    textParchment,
    textParchmentMuted,
    textOnAccent,
    textOnDestructive,
    shadow,
    disabledOverlay,
    facetHighlight,
    facetShadow,
};

inline constexpr std::size_t colorTokenCount = 33;

// An opaque sRGB colour written 0xRRGGBB.
struct SrgbColor {
    std::uint32_t rgb = 0;

    constexpr std::uint8_t red() const { return static_cast<std::uint8_t>(rgb >> 16); }
    constexpr std::uint8_t green() const { return static_cast<std::uint8_t>((rgb >> 8) & 0xFF); }
    constexpr std::uint8_t blue() const { return static_cast<std::uint8_t>(rgb & 0xFF); }
    friend constexpr bool operator==(SrgbColor, SrgbColor) = default;
};

// The concrete colour of a token in a dark or a light appearance.
SrgbColor resolve(ColorToken token, bool dark);

// The token's name as written in code ("bgVoid").
std::string_view colorTokenName(ColorToken token);

// Every token in declaration order.
const std::array<ColorToken, colorTokenCount>& allColorTokens();

}  // namespace orvane
