#include "app/SheetOverlay.h"

#include <QMouseEvent>
#include <QPainter>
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
    sheet_->setParent(this, Qt::Widget);
    sheet_->adjustSize();
    placeSheet();
    raise();
    show();
    sheet_->show();
}

void SheetOverlay::placeSheet() {
    if (sheet_ == nullptr) {
        return;
    }
    const QSize size = sheet_->sizeHint().expandedTo(sheet_->minimumSizeHint());
    const int width = std::min(size.width(), std::max(1, this->width() - 2 * sheetEdgeMargin));
    const int height = std::min(size.height(), std::max(1, this->height() - sheetEdgeMargin));
    const int top = std::clamp((this->height() - height) / 2, 0, sheetTopMargin);
    sheet_->setGeometry((this->width() - width) / 2, top, width, height);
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
