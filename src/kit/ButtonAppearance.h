#pragma once

#include "kit/ColorToken.h"

namespace orvane {

enum class OrvaneButtonRole { primary, secondary, quiet, destructive };

// A token at an opacity; the quiet button's "clear" is bgPanel at 0.
struct TintedToken {
    ColorToken token;
    double opacity = 1.0;
    friend constexpr bool operator==(TintedToken, TintedToken) = default;
};

// Colours of a button plate; pressing and disabling act on brightness,
// offset and opacity instead.
struct ButtonColors {
    TintedToken fill;
    TintedToken frame;
    ColorToken label;
};

struct ButtonMetrics {
    double horizontalPadding;
    double verticalPadding;
    double minimumHeight;
};

ButtonColors buttonColors(OrvaneButtonRole role, bool hovered);
ButtonMetrics buttonMetrics(bool compact);

// Vertical offset in points: pressed sinks by one, hover lifts by one.
double buttonVerticalOffset(bool pressed, bool hovered);

inline constexpr double buttonCornerCut = 5;
inline constexpr double buttonDisabledOpacity = 0.48;
inline constexpr double buttonPressedBrightness = -0.08;

}  // namespace orvane
