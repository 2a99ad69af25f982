/*
 * Derives a panel's fill, border, keyline opacity and lift from its state alone, with no stored
 * data, so the functions can be called in any order. A selected interactive panel under the
 * pointer keeps its selection fill and amber border but still gets the lift of -1.
 */
#include "kit/PanelSurfaceAppearance.h"

namespace orvane {
namespace {

// Hovering counts only on interactive panels; fill, border and lift all ask here so that they
// agree.
bool hovered(const PanelSurfaceState& state) { return state.interactive && state.hovering; }

}  // namespace

ColorToken panelFill(const PanelSurfaceState& state) {
    if (state.selected) {
        return ColorToken::bgSelection;
    }
    if (hovered(state)) {
        return ColorToken::bgPanelRaised;
    }
    switch (state.role) {
        case OrvaneSurfaceRole::standard:
            return ColorToken::bgPanel;
        case OrvaneSurfaceRole::raised:
            return ColorToken::bgPanelRaised;
        case OrvaneSurfaceRole::header:
            return ColorToken::bgHeader;
    }
    return ColorToken::bgPanel;
}

PanelBorder panelBorder(const PanelSurfaceState& state) {
    if (state.selected) {
        return {ColorToken::accentAmber, 1.5};
    }
    if (hovered(state)) {
        return {ColorToken::borderBronze, 1};
    }
    return {ColorToken::borderDim, 1};
}

double panelKeylineOpacity(const PanelSurfaceState& state) { return state.selected ? 0.72 : 1.0; }

double panelLift(const PanelSurfaceState& state) { return hovered(state) ? -1 : 0; }

}  // namespace orvane
