#pragma once

#include <functional>

#include <QPainter>
#include <QSizeF>
#include <QWidget>

#include "arena/scene/ArenaSceneController.h"
#include "sim/DrillSessionModel.h"
#include "sim/MonotonicClock.h"

namespace orvane {

// What the drill screen wants to hear from its arena view.
struct DrillArenaViewHooks {
    // Once, when the view's scene exists.
    std::function<void(ArenaSceneController&)> controllerReady;
    // Every display frame, with the frame's instant.
    std::function<void(ArenaSceneController&, MonotonicInstant)> frame;
    // Over each frame, after the 3D pass.
    std::function<void(QPainter&, QSizeF, const ArenaSceneController&)> paintOverlay;
};

// Makes the drill screen's arena view: the OpenGL viewport in the
// application, a plain stand-in where no GL widget can live (offscreen tests,
// benchmarks). The session must outlive the view.
class DrillArenaViewFactory {
public:
    virtual ~DrillArenaViewFactory() = default;
    virtual QWidget* makeArenaView(DrillSessionModel& session, DrillArenaViewHooks hooks, QWidget* parent) = 0;
};

}  // namespace orvane
