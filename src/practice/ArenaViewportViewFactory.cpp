/*
 * Wraps the OpenGL arena viewport in a plain widget it fills edge to edge, and hands the caller's
 * hooks to the GL view inside. The factory supplies the reduce-motion source; the session and the
 * hooks come with the call.
 */
#include "practice/ArenaViewportViewFactory.h"

#include <QVBoxLayout>

#include "arena/ArenaViewport.h"
#include "arena/ArenaViewportWidget.h"
#include "arena/scene/DrillArenaViewportSession.h"

namespace orvane {
namespace {

// Keeps the viewport's view of the session alive as long as the viewport.
class SessionArenaView final : public QWidget {
public:
    SessionArenaView(DrillSessionModel& session, const ReduceMotionSource& reduceMotion, DrillArenaViewHooks hooks,
                     QWidget* parent)
        : QWidget(parent), viewportSession_(session) {
        setObjectName(QStringLiteral("tools.practice.arenaView"));
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* viewport = new ArenaViewport(viewportSession_, reduceMotion, this);
        layout->addWidget(viewport);
        ArenaViewportWidget* gl = viewport->glView();
        // Without a GL view the hooks go unused, while the viewport widget itself stays in the
        // layout.
        if (gl == nullptr) {
            return;
        }
        gl->onControllerReady = hooks.controllerReady;
        gl->setOnFrame(hooks.frame);
        if (hooks.paintOverlay) {
            // The view's callback passes a painter alone, so size and controller are read from the
            // view at paint time. An empty hook leaves paintOverlay untouched.
            gl->paintOverlay = [gl, paint = hooks.paintOverlay](QPainter& painter) {
                paint(painter, QSizeF(gl->size()), gl->controller());
            };
        }
    }

private:
    DrillArenaViewportSession viewportSession_;
};

}  // namespace

QWidget* ArenaViewportViewFactory::makeArenaView(DrillSessionModel& session, DrillArenaViewHooks hooks,
                                                 QWidget* parent) {
    return new SessionArenaView(session, reduceMotion_, std::move(hooks), parent);
}

}  // namespace orvane
