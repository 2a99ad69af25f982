/*
 * Plays a lesson forward one tick at a time. Positions, forms and the caption carry over between
 * ticks, while active actions are replaced at each one; going back means restart().
 */
#include "features/practice/MechanicScenePlayback.h"

#include <algorithm>

namespace orvane {

MechanicScenePlayback::MechanicScenePlayback(MechanicScene scene) : scene_(std::move(scene)) { restart(); }

void MechanicScenePlayback::restart() {
    currentTick_ = 0;
    actorPositions_.clear();
    // A repeated id keeps the first actor's spawn.
    for (const auto& actor : scene_.actors) {
        actorPositions_.try_emplace(actor.id, actor.spawn);
    }
    activeActions_.clear();
    actorForms_.clear();
    // The summary goes in before tick 0 is applied, so a text at tick 0 can replace it.
    caption_ = scene_.summary;
    applyActions(0);
}

void MechanicScenePlayback::applyActions(std::int64_t tick) {
    activeActions_.clear();
    for (const auto& moment : scene_.timeline) {
        if (moment.tick == tick) {
            // Moments sharing a tick are joined in timeline order, and later actions win below.
            activeActions_.insert(activeActions_.end(), moment.actions.begin(), moment.actions.end());
        }
    }
    for (const auto& action : activeActions_) {
        if (action.kind == "move" && action.actor && action.destination) {
            // An id missing from the actor list gains a position too: it can anchor marks but gets
            // no token.
            actorPositions_[*action.actor] = *action.destination;
        }
        if (action.kind == "form" && action.actor && action.style) {
            actorForms_[*action.actor] = *action.style;
        }
        if (action.text) {
            caption_ = *action.text;
        }
    }
}

MechanicScenePlaybackFrame MechanicScenePlayback::step() {
    if (!isFinished()) {
        ++currentTick_;
        applyActions(currentTick_);
    }
    return frame();
}

std::int64_t MechanicScenePlayback::maximumTick() const {
    if (scene_.timeline.empty()) {
        return 0;
    }
    // The timeline may be unsorted: ticks 4, 9, 2 give 9.
    return std::max_element(scene_.timeline.begin(), scene_.timeline.end(),
                            [](const auto& a, const auto& b) { return a.tick < b.tick; })
        ->tick;
}

MechanicScenePlaybackFrame MechanicScenePlayback::frame() const {
    return {currentTick_, activeActions_, actorPositions_, caption_};
}

}  // namespace orvane
