#pragma once

#include <QPainter>
#include <QSizeF>

#include "arena/ArenaPixelScale.h"
#include "arena/scene/ArenaOverlayEvents.h"
#include "sim/MonotonicClock.h"

namespace orvane {

class ArenaSpriteLibrary;

// Paints the bridge's combat feedback over the arena, back to front: the
// overhead prayer icon, the hitsplats, the XP drops, the narration line.
// Painted after the 3D pass in the viewport's own paint, so it follows every
// frame and takes no input.
class ArenaFeedbackOverlay {
public:
    // Points per native pixel, handed down by the screen.
    int arenaPixelScale = defaultArenaPixelScale;
    // None means the shared library.
    ArenaSpriteLibrary* library = nullptr;

    void paint(QPainter& painter, QSizeF size, const ArenaOverlayEvents& events, MonotonicInstant now,
               bool reduceMotion) const;

    // The overlay point of a unit anchor.
    static QPointF place(glm::dvec2 anchor, QSizeF size) { return {anchor.x * size.width(), anchor.y * size.height()}; }

private:
    ArenaSpriteLibrary& sprites() const;
};

}  // namespace orvane
