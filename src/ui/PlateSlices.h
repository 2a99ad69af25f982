#pragma once

#include <QColor>
#include <QPixmap>
#include <QRectF>

#include <vector>

#include "kit/PanelSurfaceAppearance.h"
#include "ui/PlateLook.h"

class QPainter;

namespace orvane {

// A plate too large to keep whole (a session's timeline panel), laid from
// one small picture of a plate with the same look: away from its cut
// corners a plate, its shadow and its outlines are the same all along each
// edge, so the picture's corners are laid as they are, its edges stretched
// and the inside filled with its one opaque colour. The picture's size does
// not depend on the plate's. Where it would not land on whole pixels (a
// scaled painter, a fractional ratio or plate), the plate is smaller than the
// picture or its inside is see-through, the plate is drawn in place.
class PlateSlices {
public:
    // The smallest plate laid from slices for a corner cut.
    static double smallestSide(double cornerCut);

    // As SurfacePainter::paintPanel at rest (hovered false) or hovered;
    // whether it was laid from slices rather than drawn in place.
    bool paintPanel(QPainter& painter, const QRectF& plate, const PanelSurfaceState& state, double cornerCut,
                    bool enabled, bool dark, bool hovered);

private:
    struct Look {
        PlateLook look;
        QPixmap picture;
        QColor inside;
    };
    const Look& look(const QPainter& painter, const PanelSurfaceState& state, double cornerCut, bool enabled,
                     bool dark, bool hovered, qreal ratio);

    std::vector<Look> looks_;
};

}  // namespace orvane
