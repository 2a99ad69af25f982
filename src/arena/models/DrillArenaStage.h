#pragma once

#include <memory>
#include <string>
#include <vector>

#include "arena/models/ArenaActorLayer.h"
#include "arena/models/ArenaModelSource.h"
#include "arena/models/ArenaProjectileLayer.h"
#include "arena/scene/ArenaAudioCues.h"
#include "arena/scene/ArenaFeedbackBridge.h"
#include "arena/scene/ArenaSceneController.h"
#include "arena/scene/RenderResourceFactory.h"
#include "sim/DrillSessionModel.h"
#include "sim/MonotonicClock.h"

namespace orvane {

// Ties one running drill to the arena: owns its projectile layer and feedback
// bridge, creates the actor layer at the first attach, and hands every frame
// to the actors, then the projectiles, then the feedback. One per drill
// screen; GUI thread only.
class DrillArenaStage {
public:
    // The source and the factory must outlive the stage.
    DrillArenaStage(ArenaModelSource& cache, RenderResourceFactory& factory);
    DrillArenaStage(const DrillArenaStage&) = delete;
    DrillArenaStage& operator=(const DrillArenaStage&) = delete;

    // The viewport reported its controller (which must outlive the stage or
    // the next attach): the first call creates the actor layer, later ones
    // only change its gear.
    void attach(ArenaSceneController& controller, std::vector<std::string> gearModelNames);
    // Gives the bridge its cue sounds; a second call keeps the first.
    void attachAudio(std::unique_ptr<ArenaAudioCues> audio);
    // One display frame; the viewport has already copied the session's tick
    // into the controller's render tick.
    void drive(const DrillSessionModel& session, ArenaSceneController& controller, MonotonicInstant now);
    // The drill restarted: the feedback starts empty and no projectile stays.
    void restartDrill();

    ArenaProjectileLayer& projectiles() { return projectiles_; }
    ArenaFeedbackBridge& feedback() { return feedback_; }
    const ArenaFeedbackBridge& feedback() const { return feedback_; }
    ArenaSceneController* controller() const { return controller_; }
    // None before the first attach.
    ArenaActorLayer* actors() const { return actors_.get(); }

private:
    ArenaModelSource& cache_;
    ArenaProjectileLayer projectiles_;
    ArenaFeedbackBridge feedback_;
    ArenaSceneController* controller_ = nullptr;
    std::unique_ptr<ArenaActorLayer> actors_;
};

}  // namespace orvane
