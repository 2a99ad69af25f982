#include "ui/CompactScrollerStyle.h"

#include <QStyleFactory>

namespace orvane {

CompactScrollerStyle::CompactScrollerStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

int CompactScrollerStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                                    QStyleHintReturn* returnData) const {
    if (hint == SH_ScrollBar_Transient) {
        return 1;
    }
    // A menu taller than the screen scrolls in one column instead of spreading
    // into columns that run off the screen's side.
    if (hint == SH_Menu_Scrollable) {
        return 1;
    }
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

int CompactScrollerStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
    if (metric == PM_ScrollBarExtent) {
        return 8;
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}

}  // namespace orvane
