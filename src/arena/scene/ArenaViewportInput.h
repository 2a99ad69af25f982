#pragma once

#include <functional>
#include <optional>

#include <glm/vec2.hpp>

#include "arena/scene/ArenaFrameClock.h"
#include "arena/scene/ArenaSceneController.h"
#include "arena/scene/ArenaViewportSession.h"
#include "sim/MonotonicClock.h"
#include "sim/TilePoint.h"

namespace orvane {

// The arena viewport without its widget: pointer input turned into orbit,
// zoom, hover and the two clicks (tag a healer, or move and flash the
// destination), and the scene driven once per display frame. Points are the
// view's own, origin top-left. GUI thread only.
class ArenaViewportInput {
public:
    // More total movement than this (|dx| + |dy|, points) makes a press a drag.
    static constexpr double clickSlopPoints = 4.0;
    // One wheel notch (angle delta 120) zooms as a scroll of 2.
    static constexpr double wheelNotchScroll = 2.0;
    // A pinch's magnification change becomes 40 units of scroll.
    static constexpr double pinchScrollPerMagnification = 40.0;

    // All three must outlive the input; the controller is built on the clock.
    ArenaViewportInput(ArenaViewportSession& session, ArenaSceneController& controller, ArenaFrameClock& clock);

    // Called at the end of every driven frame with the instant the frame used.
    std::function<void(ArenaSceneController&, MonotonicInstant)> onFrame;

    void press(glm::dvec2 point);
    // A move while pressed drags; otherwise it hovers.
    void move(glm::dvec2 point);
    void release(glm::dvec2 point);
    void leave();
    // Wheel angle delta in eighths of a degree; positive is away from the user (closer).
    void wheel(double angleDeltaY);
    void pinch(double magnificationDelta);
    void click(glm::dvec2 point);

    // One display frame: the map, size, reduce motion, markers, fractional tick
    // and destination fade, then onFrame. Returns the frame's instant.
    MonotonicInstant driveFrame(glm::dvec2 viewportSize, bool reduceMotion);

    std::optional<TilePoint> hoverTile() const { return hoverTile_; }
    bool isPressed() const { return pressStart_.has_value(); }
    bool didOrbit() const { return didOrbit_; }

private:
    std::optional<TilePoint> tileAt(glm::dvec2 point) const;
    static bool beyondSlop(glm::dvec2 translation);

    ArenaViewportSession& session_;
    ArenaSceneController& controller_;
    ArenaFrameClock& clock_;
    std::optional<glm::dvec2> pressStart_;
    std::optional<TilePoint> hoverTile_;
    bool didOrbit_ = false;
};

}  // namespace orvane
