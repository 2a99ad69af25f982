#pragma once

#include <QString>

class QScrollArea;
class QWidget;

namespace orvane {

// A page's scrolling canvas: a borderless, vertical-only scroll area filling
// the page, holding one top-aligned column at most `maximumWidth` wide inside
// the 16 px page margins. The scroll area and the column are named
// "<name>-scroll" and "<name>-column".
struct ScrollingPageColumn {
    QScrollArea* scroll = nullptr;
    QWidget* column = nullptr;

    static ScrollingPageColumn fill(QWidget& page, const QString& name, int maximumWidth);
};

}  // namespace orvane
