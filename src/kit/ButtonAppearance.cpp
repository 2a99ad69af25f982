/*
 * Chooses a button's colours, measurements and vertical offset from its role and its hovered,
 * pressed and compact flags, keeping no state.
 */
#include "kit/ButtonAppearance.h"

namespace orvane {

ButtonColors buttonColors(OrvaneButtonRole role, bool hovered) {
    // Opacity 0 makes the plate invisible; the token is there because TintedToken must name one.
    constexpr TintedToken clear{ColorToken::bgPanel, 0.0};
    switch (role) {
        case OrvaneButtonRole::primary:
            // Primary and destructive ignore hovered here; for them hovering shows only through
            // buttonVerticalOffset().
            return {{ColorToken::accentAmber}, {ColorToken::borderBronze}, ColorToken::textOnAccent};
        case OrvaneButtonRole::secondary:
            return {{hovered ? ColorToken::bgHeader : ColorToken::bgPanelRaised},
                    {hovered ? ColorToken::borderBronze : ColorToken::borderDim},
                    ColorToken::textPrimary};
        case OrvaneButtonRole::quiet:
            return {hovered ? TintedToken{ColorToken::bgPanelRaised} : clear,
                    hovered ? TintedToken{ColorToken::borderDim} : clear, ColorToken::textPrimary};
        case OrvaneButtonRole::destructive:
            return {{ColorToken::accentWine}, {ColorToken::accentWine}, ColorToken::textOnDestructive};
    }
    return {{ColorToken::accentAmber}, {ColorToken::borderBronze}, ColorToken::textOnAccent};
}

ButtonMetrics buttonMetrics(bool compact) { return compact ? ButtonMetrics{8, 4, 26} : ButtonMetrics{12, 8, 32}; }

double buttonVerticalOffset(bool pressed, bool hovered) {
    // Pressed is tested first because a button under the pointer is usually hovered as well.
    if (pressed) {
        return 1;
    }
    return hovered ? -1 : 0;
}

}  // namespace orvane
