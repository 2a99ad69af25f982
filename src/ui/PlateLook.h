#pragma once

#include <QtGlobal>

#include "kit/PanelSurfaceAppearance.h"

namespace orvane {

// Everything a plate's kept picture depends on beside its size: two pictures
// of equal looks are the same pixels.
struct PlateLook {
    PanelSurfaceState state;
    double cornerCut = 0;
    bool enabled = true;
    bool dark = true;
    bool hovered = false;
    qreal ratio = 1;

    bool operator==(const PlateLook& other) const {
        return state.role == other.state.role && state.selected == other.state.selected &&
               state.interactive == other.state.interactive && state.hovering == other.state.hovering &&
               cornerCut == other.cornerCut && enabled == other.enabled && dark == other.dark &&
               hovered == other.hovered && ratio == other.ratio;
    }
};

}  // namespace orvane
