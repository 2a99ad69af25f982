#include "ui/OrvanePanel.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "ui/CutCornerPath.h"
#include "ui/OrvaneTheme.h"
#include "ui/StateTransition.h"
#include "ui/SurfacePainter.h"

namespace orvane {

OrvanePanel::OrvanePanel(OrvaneSurfaceRole role, bool selected, bool interactive, QWidget* parent)
    : OrvanePanel(role, selected, interactive, panelCornerCut, parent) {}

OrvanePanel::OrvanePanel(OrvaneSurfaceRole role, bool selected, bool interactive, double cornerCut, QWidget* parent)
    : QWidget(parent),
      state_{role, selected, interactive, false},
      cornerCut_(cornerCut),
      layout_(new QVBoxLayout(this)),
      hover_(new StateTransition(this)) {
    layout_->setSpacing(8);
    setPadding(static_cast<int>(surfacePadding));
    setMouseTracking(interactive);
}

void OrvanePanel::setPadding(int padding) {
    layout_->setContentsMargins(SurfacePainter::surfaceMargins() + QMargins(padding, padding, padding, padding));
}

void OrvanePanel::setSelected(bool selected) {
    state_.selected = selected;
    update();
}

void OrvanePanel::setHoverShown(bool hovered) {
    if (state_.interactive) {
        hover_->setOn(hovered);
    }
}

QRectF OrvanePanel::plateRect() const {
    return QRectF(rect()).marginsRemoved(SurfacePainter::surfaceMargins().toMarginsF());
}

// Hover follows the cut-corner outline, not the widget's rectangle.
void OrvanePanel::enterEvent(QEnterEvent* event) {
    setHoverShown(cutCornerPath(plateRect(), cornerCut_).contains(event->position()));
    QWidget::enterEvent(event);
}

void OrvanePanel::mouseMoveEvent(QMouseEvent* event) {
    setHoverShown(cutCornerPath(plateRect(), cornerCut_).contains(event->position()));
    QWidget::mouseMoveEvent(event);
}

void OrvanePanel::leaveEvent(QEvent* event) {
    setHoverShown(false);
    QWidget::leaveEvent(event);
}

namespace {

// Laying a plate's picture blends every pixel it covers; its slices write
// the inside as one opaque fill without reading it. Up to about a small
// card's size the single picture costs less than its nine slices.
bool isBestAsAPicture(QSize size, qreal ratio) {
    constexpr double kMostPicturePixels = 40'000;
    return static_cast<double>(size.width()) * size.height() * ratio * ratio <= kMostPicturePixels;
}

}  // namespace

void OrvanePanel::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const double hover = hover_->value();
    // Away from its outlines and cut corners a resting plate is its one opaque
    // fill: a list repainting inside it (a growing timeline) costs a fill,
    // not the whole plate with its shadow.
    const double inset = cornerCut_ / 2 + 4;
    const QRectF inside = plateRect().adjusted(inset, inset, -inset, -inset);
    if (hover == 0.0 && isEnabled() && inside.contains(QRectF(event->rect()))) {
        const QColor fill = OrvaneTheme::color(panelFill(state_), OrvaneTheme::isDark(this));
        if (fill.alpha() == 255) {
            painter.fillRect(event->rect(), fill);
            return;
        }
    }
    const bool keptItsSize = size() == paintedSize_;
    paintedSize_ = size();
    const bool atRestOrHovered = hover == 0.0 || hover == 1.0;
    if (atRestOrHovered && keptItsSize && isBestAsAPicture(size(), devicePixelRatioF())) {
        plates_.paintPanel(painter, plateRect(), state_, cornerCut_, isEnabled(), OrvaneTheme::isDark(this),
                           hover == 1.0);
        return;
    }
    if (atRestOrHovered) {
        slices_.paintPanel(painter, plateRect(), state_, cornerCut_, isEnabled(), OrvaneTheme::isDark(this),
                           hover == 1.0);
        return;
    }
    SurfacePainter::paintPanel(painter, plateRect(), state_, cornerCut_, isEnabled(), OrvaneTheme::isDark(this), hover);
}

}  // namespace orvane
