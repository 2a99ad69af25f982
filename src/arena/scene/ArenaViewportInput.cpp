/*
 * Turns pointer events into camera changes and session commands, and copies the session's state
 * into the scene once per frame. A press stores its start point, moves then orbit once past the
 * slop, and the release ends the gesture as a drag or passes the point to click. Picking uses the
 * viewport size held by the controller, which driveFrame sets, so a frame should be driven before
 * picks are relied on.
 */
#include "arena/scene/ArenaViewportInput.h"

#include <cmath>

#include "arena/scene/ArenaTileMath.h"

namespace orvane {

ArenaViewportInput::ArenaViewportInput(ArenaViewportSession& session, ArenaSceneController& controller,
                                       ArenaFrameClock& clock)
    : session_(session), controller_(controller), clock_(clock) {}

bool ArenaViewportInput::beyondSlop(glm::dvec2 translation) {
    // Not finite never counts as a drag, so it can never reach the camera.
    return std::abs(translation.x) + std::abs(translation.y) > clickSlopPoints;
}

std::optional<TilePoint> ArenaViewportInput::tileAt(glm::dvec2 point) const {
    const auto ground = controller_.rig().groundPick(point, controller_.viewportSize(), 0.0f);
    if (!ground) {
        return std::nullopt;
    }
    return ArenaTileMath::tile(*ground, controller_.map());
}

void ArenaViewportInput::press(glm::dvec2 point) {
    pressStart_ = point;
    didOrbit_ = false;
}

void ArenaViewportInput::move(glm::dvec2 point) {
    if (!pressStart_) {
        hoverTile_ = tileAt(point);
        return;
    }
    // Measured from the press, not from the previous move, so each orbit call gets the whole
    // horizontal distance of the drag so far.
    const glm::dvec2 translation = point - *pressStart_;
    if (beyondSlop(translation)) {
        didOrbit_ = true;
        controller_.orbit(translation.x);
    }
}

void ArenaViewportInput::release(glm::dvec2 point) {
    if (!pressStart_) {
        return;
    }
    const glm::dvec2 translation = point - *pressStart_;
    pressStart_.reset();
    // didOrbit_ keeps a drag that returns to within the slop from ending as a click.
    if (beyondSlop(translation) || didOrbit_) {
        if (beyondSlop(translation)) {
            controller_.orbit(translation.x);
        }
        controller_.setCommittedYawDegrees(controller_.rig().yawDegrees);
    } else {
        click(point);
    }
    didOrbit_ = false;
}

void ArenaViewportInput::leave() { hoverTile_.reset(); }

// A notch of 120 scrolls by 2, a half step of 60 by 1.
void ArenaViewportInput::wheel(double angleDeltaY) { controller_.zoom(angleDeltaY / 120.0 * wheelNotchScroll); }

void ArenaViewportInput::pinch(double magnificationDelta) {
    controller_.zoom(magnificationDelta * pinchScrollPerMagnification);
}

void ArenaViewportInput::click(glm::dvec2 point) {
    const auto tile = tileAt(point);
    if (!tile) {
        return;
    }
    for (const DrillActorState& healer : session_.healerActors()) {
        const TilePoint origin = healer.origin;
        // The footprint is half-open: size 3 at x 5 covers 5, 6 and 7, not 8. The first healer
        // that contains the tile takes the click, and the player is not moved.
        if (origin.x <= tile->x && tile->x < origin.x + healer.size && origin.y <= tile->y &&
            tile->y < origin.y + healer.size) {
            session_.tagActor(healer.id);
            return;
        }
    }
    session_.moveTo(*tile);
    // The session walks only to open tiles inside its map; no flash for a walk that never happens.
    if (!session_.map().isBlocked(*tile)) {
        controller_.tileLayer().flashDestination(*tile);
    }
}

MonotonicInstant ArenaViewportInput::driveFrame(glm::dvec2 viewportSize, bool reduceMotion) {
    const MonotonicInstant now = clock_.hold();
    // Released however the frame ends, so a throwing callback cannot freeze the arena's time.
    struct HeldFrame {
        ArenaFrameClock& clock;
        ~HeldFrame() { clock.release(); }
    } held{clock_};
    // A changed map is rebuilt first, so the markers set below go to the scene of the current map.
    if (!(controller_.map() == session_.map())) {
        controller_.rebuildArena(session_.map());
    }
    controller_.setViewportSize(viewportSize);
    controller_.setReduceMotion(reduceMotion);
    controller_.setPlayerTile(session_.playerPosition());
    controller_.setHoverTile(hoverTile_);
    controller_.setRenderFractionalTick(session_.fractionalTick());
    controller_.tileLayer().update(controller_.reduceMotion());
    if (onFrame) {
        onFrame(controller_, now);
    }
    return now;
}

}  // namespace orvane
