/*
 * Stacks the arena view, side panels and lower band on one cut-corner surface, with a gradient and
 * an outline of the panel's own among them. Handing in a part deletes the one it replaces. Such a
 * change, like a resize, ends in place(), which works out the positions from the current size and
 * restores the stacking order, so the parts can arrive in any sequence.
 */
#include "practice/DrillArenaPanel.h"

#include <algorithm>

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QResizeEvent>

#include "kit/ColorToken.h"
#include "ui/CutCornerPath.h"
#include "ui/OrvaneTheme.h"

namespace orvane {
namespace {

// Darkens the bottom of the arena behind the HUD; takes no clicks.
class DrillBandGradient final : public QWidget {
public:
    explicit DrillBandGradient(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QLinearGradient gradient(0, 0, 0, height());
        gradient.setColorAt(0, QColor(0, 0, 0, 0));
        // 0.82 opacity as an 8-bit alpha, rounded by the added half: 209.1 + 0.5 is cut to 209.
        gradient.setColorAt(1, QColor(0, 0, 0, static_cast<int>(0.82 * 255 + 0.5)));
        painter.fillRect(rect(), gradient);
    }
};

// The panel's outline over everything it holds; takes no clicks.
class DrillPanelOutline final : public QWidget {
public:
    explicit DrillPanelOutline(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor colour = OrvaneTheme::color(ColorToken::borderDim, OrvaneTheme::isDark(this));
        strokeCutCorner(painter, QRectF(rect()), DrillArenaPanel::cornerCut, 0.5, colour, 1);
    }
};

}  // namespace

DrillArenaPanel::DrillArenaPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("tools.practice.arenaPanel"));
    setMinimumHeight(minimumHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Both exist before the first place(), which therefore uses them without a null check.
    gradient_ = new DrillBandGradient(this);
    outline_ = new DrillPanelOutline(this);
}

void DrillArenaPanel::setViewport(QWidget* viewport) {
    // The held widget is deleted first, so the new one must be a different widget, and not null.
    delete viewport_;
    viewport_ = viewport;
    viewport_->setParent(this);
    viewport_->lower();
    // setParent() leaves a widget hidden, so it must be shown again.
    viewport_->show();
    place();
}

void DrillArenaPanel::setSidePanels(QWidget* panels) {
    delete sidePanels_;
    sidePanels_ = panels;
    sidePanels_->setParent(this);
    sidePanels_->show();
    place();
}

void DrillArenaPanel::setLowerBand(QWidget* band) {
    delete band_;
    band_ = band;
    band_->setParent(this);
    band_->show();
    place();
}

QSize DrillArenaPanel::sizeHint() const { return {1280, minimumHeight}; }

// 514 + 2 × 12 = 538 wide, which still leaves the arena view 24 points and the lower band 8.
QSize DrillArenaPanel::minimumSizeHint() const { return {sidePanelGap + 2 * margin, minimumHeight}; }

void DrillArenaPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(cutCornerPath(QRectF(rect()), cornerCut), Qt::black);
}

void DrillArenaPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The cut corners clip every child too, the arena view included.
    setMask(QRegion(cutCornerPath(QRectF(rect()), cornerCut).toFillPolygon().toPolygon()));
    place();
}

void DrillArenaPanel::place() {
    const int w = width();
    const int h = height();
    if (viewport_ != nullptr) {
        viewport_->setGeometry(0, 0, std::max(0, w - sidePanelGap), h);
    }
    gradient_->setGeometry(0, std::max(0, h - gradientHeight), w, std::min(h, gradientHeight));
    if (sidePanels_ != nullptr) {
        const int panelHeight = std::min(sidePanels_->sizeHint().height(), std::max(0, h - 2 * margin));
        // At 1280 wide the panels start at 1280 - 12 - 490 = 778, 12 points right of the arena
        // view's edge at 766. A tall hint is cut to keep the margin above and below.
        sidePanels_->setGeometry(w - margin - sidePanelWidth, margin, sidePanelWidth, panelHeight);
    }
    if (band_ != nullptr) {
        // At 1280 wide this is 750, so the band ends at 762, 16 points short of the side panels.
        const int bandWidth = std::max(0, w - 2 * margin - bandTrailingMargin);
        // heightForWidth() is negative for a widget whose height does not depend on its width; the
        // size hint serves then.
        const int bandHeight = std::min(
            band_->heightForWidth(bandWidth) > 0 ? band_->heightForWidth(bandWidth) : band_->sizeHint().height(),
            std::max(0, h - 2 * margin));
        band_->setGeometry(margin, h - margin - bandHeight, bandWidth, bandHeight);
    }
    outline_->setGeometry(rect());
    // raise() puts a widget above its siblings, so these calls run from bottom to top: the
    // gradient over the arena view, then the parts, and the outline last.
    gradient_->raise();
    if (sidePanels_ != nullptr) {
        sidePanels_->raise();
    }
    if (band_ != nullptr) {
        band_->raise();
    }
    outline_->raise();
}

}  // namespace orvane
