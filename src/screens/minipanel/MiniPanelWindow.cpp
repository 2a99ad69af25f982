/*
 * Sets up a dark floating window around a single content widget and turns its move, resize and
 * close events into signals. Each handler runs the base class first and then emits, and moves and
 * resizes count only while the window is visible.
 */
#include "screens/minipanel/MiniPanelWindow.h"

#include <QCloseEvent>
#include <QVBoxLayout>

#include "ui/OrvaneTheme.h"

namespace orvane {

MiniPanelWindow::MiniPanelWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setWindowTitle(QStringLiteral("Orvane Mini"));
    setObjectName(QStringLiteral("mini-panel"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    // The window picks the scheme; everything inside reads it from the palette.
    const bool dark = true;
    OrvaneTheme::applyScheme(this, dark);
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, OrvaneTheme::color(ColorToken::bgSearch, dark));
    setPalette(background);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

void MiniPanelWindow::setContent(QWidget* content) {
    // The old content leaves the layout at once but is deleted later, from the event loop. Passing
    // null just empties the window.
    if (content_) {
        layout()->removeWidget(content_);
        content_->deleteLater();
    }
    content_ = content;
    if (content_) {
        content_->setParent(this);
        layout()->addWidget(content_);
    }
}

void MiniPanelWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (isVisible()) {
        Q_EMIT movedOrResized();
    }
}

void MiniPanelWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (isVisible()) {
        Q_EMIT movedOrResized();
    }
}

void MiniPanelWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    // Emitted from within the close event, before Qt hides the window, so a listener may still
    // find isVisible() true.
    Q_EMIT closed();
}

}  // namespace orvane
