#pragma once

#include <QWidget>

#include "ui/PanelPictureCache.h"
#include "ui/PlateSlices.h"

#include "kit/PanelSurfaceAppearance.h"

class QVBoxLayout;

namespace orvane {

class StateTransition;

// A container on the cut-corner panel surface: fill by role, three nested
// strokes, a cached soft shadow, and for interactive plates a hover fill,
// bronze border and one-point lift. Content goes into contentLayout().
class OrvanePanel : public QWidget {
    Q_OBJECT
public:
    explicit OrvanePanel(OrvaneSurfaceRole role = OrvaneSurfaceRole::standard, bool selected = false,
                         bool interactive = false, QWidget* parent = nullptr);

    QVBoxLayout* contentLayout() const { return layout_; }

    void setSelected(bool selected);
    bool isSelected() const { return state_.selected; }
    // Padding inside the plate; the surface shadow margins come on top.
    void setPadding(int padding);
    // Forces the hover look, for renderings without a pointer.
    void setHoverShown(bool hovered);

protected:
    OrvanePanel(OrvaneSurfaceRole role, bool selected, bool interactive, double cornerCut, QWidget* parent);

    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

    QRectF plateRect() const;

private:
    PanelSurfaceState state_;
    double cornerCut_;
    QVBoxLayout* layout_;
    StateTransition* hover_;
    // At rest and fully hovered a plate that kept its size since the last
    // paint is copied from a picture; a plate that grows with its content (a
    // session's timeline) or a very large one is laid from slices, and a
    // hover transition is drawn in place.
    PanelPictureCache plates_;
    PlateSlices slices_;
    QSize paintedSize_;
};

}  // namespace orvane
