#pragma once

#include <QStackedLayout>
#include <QWidget>

#include "arena/ReduceMotionSource.h"
#include "arena/scene/ArenaViewportSession.h"

namespace orvane {

class ArenaViewportWidget;

// The arena where the drill screen places it: the GL view when OpenGL 3.3
// core is there, otherwise the kit's empty state saying so, so the rest of the
// screen keeps working.
class ArenaViewport final : public QWidget {
    Q_OBJECT
public:
    ArenaViewport(ArenaViewportSession& session, const ReduceMotionSource& reduceMotion, QWidget* parent = nullptr);

    // None when the arena could not be drawn.
    ArenaViewportWidget* glView() const { return glView_; }
    bool isUnavailable() const { return glView_ == nullptr; }

private:
    void showUnavailable(const QString& message);

    QStackedLayout* stack_;
    ArenaViewportWidget* glView_ = nullptr;
};

}  // namespace orvane
