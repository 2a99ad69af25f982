#pragma once

#include "kit/ColorToken.h"

namespace orvane {

enum class OrvaneSurfaceRole { standard, raised, header };

struct PanelSurfaceState {
    OrvaneSurfaceRole role = OrvaneSurfaceRole::standard;
    bool selected = false;
    bool interactive = false;
    bool hovering = false;
};

struct PanelBorder {
    ColorToken color;
    double width;
};

// The first matching rule wins: selection, then hover (interactive only), then role.
ColorToken panelFill(const PanelSurfaceState& state);
PanelBorder panelBorder(const PanelSurfaceState& state);
double panelKeylineOpacity(const PanelSurfaceState& state);
// The plate rises by one point under the pointer, selected or not.
double panelLift(const PanelSurfaceState& state);

inline constexpr double panelCornerCut = 12;
inline constexpr double cardCornerCut = 8;
inline constexpr double surfacePadding = 16;
inline constexpr double disabledOverlayOpacity = 0.38;

}  // namespace orvane
