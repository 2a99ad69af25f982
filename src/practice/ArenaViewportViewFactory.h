#pragma once

#include "arena/ReduceMotionSource.h"
#include "practice/DrillArenaViewFactory.h"

namespace orvane {

// The drill screen's arena view in the application: the OpenGL viewport
// (or its "unavailable" state) over the session.
class ArenaViewportViewFactory final : public DrillArenaViewFactory {
public:
    // The source must outlive every view made.
    explicit ArenaViewportViewFactory(const ReduceMotionSource& reduceMotion) : reduceMotion_(reduceMotion) {}

    QWidget* makeArenaView(DrillSessionModel& session, DrillArenaViewHooks hooks, QWidget* parent) override;

private:
    const ReduceMotionSource& reduceMotion_;
};

}  // namespace orvane
