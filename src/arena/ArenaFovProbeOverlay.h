#pragma once

#include <vector>

#include <QPainter>
#include <QSizeF>

#include "arena/scene/ArenaTileProbe.h"

namespace orvane {

// Draws the FOV parity probes: each probe's outline through its projected
// corners, cyan when it round-trips and pink otherwise, with a cross at its
// anchor. A probe without corners draws nothing.
struct ArenaFovProbeOverlay {
    static void paint(QPainter& painter, QSizeF size, const std::vector<ArenaTileProbe>& probes);
};

}  // namespace orvane
