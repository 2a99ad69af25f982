#include "app/SheetOverlay.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

#include "ui/OrvaneTheme.h"

namespace orvane {
namespace {

// A sheet hangs a little below the window's top edge, never above its middle.
constexpr int sheetTopMargin = 48;
constexpr int sheetEdgeMargin = 16;

}  // namespace

SheetOverlay::SheetOverlay(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("sheet-overlay"));
    setAttribute(Qt::WA_NoSystemBackground);
    if (parent != nullptr) {
        setGeometry(parent->rect());
    }
}

void SheetOverlay::present(QWidget* sheet) {
    sheet_ = sheet;
    // A sheet taller than the window scrolls instead of being squeezed below
    // what its fields and texts need (a short window, or scale 2).
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("sheet-scroll"));
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setWidgetResizable(true);
    scroll_->setAutoFillBackground(false);
    scroll_->viewport()->setAutoFillBackground(false);
    scroll_->setWidget(sheet_);
    sheet_->adjustSize();
    placeSheet();
    raise();
    show();
    scroll_->show();
    sheet_->show();
}

void SheetOverlay::placeSheet() {
    if (sheet_ == nullptr || scroll_ == nullptr) {
        return;
    }
    // A fixed width is the sheet's minimum, not its size hint.
    const QSize size = sheet_->sizeHint().expandedTo(sheet_->minimumSizeHint()).expandedTo(sheet_->minimumSize());
    const int available = std::max(1, this->height() - sheetEdgeMargin);
    const bool scrolls = size.height() > available;
    const int bar = scrolls ? scroll_->verticalScrollBar()->sizeHint().width() : 0;
    const int width = std::min(size.width() + bar, std::max(1, this->width() - 2 * sheetEdgeMargin));
    const int height = std::min(size.height(), available);
    const int top = std::clamp((this->height() - height) / 2, 0, sheetTopMargin);
    scroll_->setGeometry((this->width() - width) / 2, top, width, height);
}

void SheetOverlay::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), OrvaneTheme::color(ColorToken::shadow, OrvaneTheme::isDark(this), 0.45));
}

void SheetOverlay::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeSheet();
}

// The window behind the sheet must not react while the sheet is up.
void SheetOverlay::mousePressEvent(QMouseEvent* event) { event->accept(); }
void SheetOverlay::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }
void SheetOverlay::wheelEvent(QWheelEvent* event) { event->accept(); }

}  // namespace orvane
