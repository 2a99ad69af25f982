#pragma once

#include "arena/scene/RenderResourceFactory.h"
#include "practice/DrillArenaViewFactory.h"

namespace orvane {

// A black stand-in for the arena view. Given a resource factory it also
// builds a scene controller for the session's map and reports it at once,
// so the stage's layers run without OpenGL.
class PlainArenaViewFactory final : public DrillArenaViewFactory {
public:
    PlainArenaViewFactory() = default;
    // The factory and the clock must outlive every view made.
    PlainArenaViewFactory(RenderResourceFactory& factory, const MonotonicClock& clock)
        : resources_(&factory), clock_(&clock) {}

    QWidget* makeArenaView(DrillSessionModel& session, DrillArenaViewHooks hooks, QWidget* parent) override;

    // How many views (and so scene controllers) were made.
    int viewsMade() const { return viewsMade_; }
    // The controller of the newest view, if any.
    ArenaSceneController* lastController() const { return lastController_; }

private:
    RenderResourceFactory* resources_ = nullptr;
    const MonotonicClock* clock_ = nullptr;
    int viewsMade_ = 0;
    ArenaSceneController* lastController_ = nullptr;
};

}  // namespace orvane
