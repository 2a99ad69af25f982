#pragma once

#include <QWidget>

namespace orvane {

// The drill's game surface: black, clipped to the kit's cut-corner shape and
// outlined. The arena view fills it but for the 514-point gap under the side
// panels; the side panels sit top-right with a 12-point margin, and the lower
// band (HUD and transport) runs along the bottom left of them over a
// darkening gradient.
class DrillArenaPanel final : public QWidget {
    Q_OBJECT
public:
    static constexpr int minimumHeight = 700;
    static constexpr int sidePanelGap = 514;
    static constexpr int sidePanelWidth = 490;
    static constexpr int margin = 12;
    static constexpr int bandTrailingMargin = 506;
    static constexpr int gradientHeight = 150;
    static constexpr double cornerCut = 12;

    explicit DrillArenaPanel(QWidget* parent = nullptr);

    // The panel takes ownership of each part.
    void setViewport(QWidget* viewport);
    void setSidePanels(QWidget* panels);
    void setLowerBand(QWidget* band);

    QWidget* viewport() const { return viewport_; }
    QWidget* sidePanels() const { return sidePanels_; }
    QWidget* lowerBand() const { return band_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void place();

    QWidget* viewport_ = nullptr;
    QWidget* gradient_ = nullptr;
    QWidget* sidePanels_ = nullptr;
    QWidget* band_ = nullptr;
    QWidget* outline_ = nullptr;
};

}  // namespace orvane
