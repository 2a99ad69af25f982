#pragma once

#include <QProxyStyle>

namespace orvane {

// The application-wide scroll bar look: thin overlay scrollers that appear
// while scrolling or hovered and fade out when idle; menus too long for the
// screen scroll. Everything else is Fusion's. The application entry installs it once with QApplication::setStyle.
class CompactScrollerStyle : public QProxyStyle {
    Q_OBJECT
public:
    CompactScrollerStyle();

    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
};

}  // namespace orvane
