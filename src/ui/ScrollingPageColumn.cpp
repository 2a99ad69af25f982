#include "ui/ScrollingPageColumn.h"

#include <QBoxLayout>
#include <QScrollArea>
#include <QWidget>

namespace orvane {

ScrollingPageColumn ScrollingPageColumn::fill(QWidget& page, const QString& name, int maximumWidth) {
    auto* outer = new QVBoxLayout(&page);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(&page);
    scroll->setObjectName(name + QStringLiteral("-scroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    outer->addWidget(scroll);

    // The page's own painted background shows through the canvas.
    // The canvas and the column paint nothing of their own and keep their
    // children top-left, so when the content grows or shrinks, or the
    // scroll bar comes or goes, only what changed is painted again.
    auto* canvas = new QWidget;
    canvas->setAutoFillBackground(false);
    canvas->setAttribute(Qt::WA_StaticContents);
    auto* canvasRow = new QHBoxLayout(canvas);
    canvasRow->setContentsMargins(16, 16, 16, 16);
    auto* column = new QWidget(canvas);
    column->setObjectName(name + QStringLiteral("-column"));
    column->setMaximumWidth(maximumWidth);
    column->setAttribute(Qt::WA_StaticContents);
    canvasRow->addWidget(column, 1, Qt::AlignTop);
    canvasRow->addStretch(0);
    scroll->setWidget(canvas);
    scroll->viewport()->setAutoFillBackground(false);
    return {scroll, column};
}

}  // namespace orvane
