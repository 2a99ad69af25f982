/*
 * Chooses between the live arena view and a message in its place. OpenGL is probed before the view
 * is built, and the view can still report a failure later, on its first frame; both routes end in
 * the same empty state.
 */
#include "arena/ArenaViewport.h"

#include "arena/ArenaGlSupport.h"
#include "arena/ArenaViewportWidget.h"
#include "ui/OrvaneEmptyState.h"

namespace orvane {

ArenaViewport::ArenaViewport(ArenaViewportSession& session, const ReduceMotionSource& reduceMotion, QWidget* parent)
    : QWidget(parent), stack_(new QStackedLayout(this)) {
    stack_->setContentsMargins(0, 0, 0, 0);
    if (const auto problem = ArenaGlSupport::probe()) {
        showUnavailable(*problem);
        return;
    }
    glView_ = new ArenaViewportWidget(session, reduceMotion, this);
    stack_->addWidget(glView_);
    connect(glView_, &ArenaViewportWidget::glUnavailable, this, [this](const QString&) {
        glView_->hide();
        // Deletion is deferred because the signal is emitted from inside the view's own drawing
        // code, which still has to return.
        glView_->deleteLater();
        glView_ = nullptr;
        showUnavailable(QString::fromUtf8(ArenaGlSupport::unavailableMessage));
    });
}

void ArenaViewport::showUnavailable(const QString& message) {
    EmptyStateContent content;
    content.title = message;
    content.systemImage = QStringLiteral("exclamationmark.triangle");
    auto* empty = new OrvaneEmptyState(content, this);
    stack_->addWidget(empty);
    // Needed when the GL view was added first, since the stack keeps showing its current page.
    stack_->setCurrentWidget(empty);
}

}  // namespace orvane
