/*
 * Reads the render tick once per frame, so actors and projectiles are placed at the same moment.
 */
#include "arena/models/DrillArenaStage.h"

namespace orvane {

DrillArenaStage::DrillArenaStage(ArenaModelSource& cache, RenderResourceFactory& factory)
    : cache_(cache), projectiles_(cache, factory) {}

void DrillArenaStage::attach(ArenaSceneController& controller, std::vector<std::string> gearModelNames) {
    // Kept for restartDrill, which is given no controller but needs one to take the projectiles
    // out of the scene.
    controller_ = &controller;
    if (actors_) {
        actors_->setGearModelNames(std::move(gearModelNames));
    } else {
        actors_ = std::make_unique<ArenaActorLayer>(cache_, std::move(gearModelNames));
    }
}

void DrillArenaStage::attachAudio(std::unique_ptr<ArenaAudioCues> audio) {
    // When the bridge already has its sounds, the new object is destroyed as this call returns.
    if (feedback_.audio() == nullptr) {
        feedback_.setAudio(std::move(audio));
    }
}

void DrillArenaStage::drive(const DrillSessionModel& session, ArenaSceneController& controller, MonotonicInstant now) {
    const double tick = controller.renderFractionalTick();
    // Before the first attach there are no actors to move, but projectiles and feedback still run.
    if (actors_) {
        actors_->update(session.state(), session.rules(), tick, controller);
    }
    projectiles_.update(session.state(), session.rules(), tick, controller);
    feedback_.update(session, controller, now);
}

void DrillArenaStage::restartDrill() {
    feedback_.reset();
    if (controller_ != nullptr) {
        projectiles_.removeAll(*controller_);
    }
}

}  // namespace orvane
