#pragma once

#include <optional>

#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QSizeF>

#include "arena/ArenaPixelScale.h"

namespace orvane {

// One sprite at a whole pixel scale, every native pixel a sharp block. The
// scale is used as given: 0 draws nothing.
struct ArenaSprite {
    QImage image;
    std::optional<int> explicitScale;

    int scale(int environmentScale = defaultArenaPixelScale) const { return explicitScale.value_or(environmentScale); }
    QSizeF size(int environmentScale = defaultArenaPixelScale) const;
    void paint(QPainter& painter, QPointF centre, int environmentScale = defaultArenaPixelScale) const;
};

}  // namespace orvane
