#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "features/practice/MechanicScene.h"
#include "features/practice/MechanicScenePlaybackFrame.h"

namespace orvane {

// A lesson at one tick: positions, the current tick's actions and the
// caption. Moves forward one tick per step; restart is the only way back.
class MechanicScenePlayback {
public:
    explicit MechanicScenePlayback(MechanicScene scene);

    // Makes the actions of the moments at `tick` the active ones and applies
    // their moves and last text.
    void applyActions(std::int64_t tick);
    // One tick forward unless finished.
    MechanicScenePlaybackFrame step();
    void restart();

    // The largest moment tick; 0 without moments.
    std::int64_t maximumTick() const;
    bool isFinished() const { return currentTick_ >= maximumTick(); }
    MechanicScenePlaybackFrame frame() const;

    const MechanicScene& scene() const { return scene_; }
    std::int64_t currentTick() const { return currentTick_; }
    const std::map<std::string, std::vector<std::int64_t>>& actorPositions() const { return actorPositions_; }
    const std::vector<MechanicSceneAction>& activeActions() const { return activeActions_; }
    // The form each actor last took through a "form" action ("green", "red", …); none before its first.
    const std::map<std::string, std::string>& actorForms() const { return actorForms_; }
    const std::string& caption() const { return caption_; }

    friend bool operator==(const MechanicScenePlayback&, const MechanicScenePlayback&) = default;

private:
    MechanicScene scene_;
    std::int64_t currentTick_ = 0;
    std::map<std::string, std::vector<std::int64_t>> actorPositions_;
    std::vector<MechanicSceneAction> activeActions_;
    std::map<std::string, std::string> actorForms_;
    std::string caption_;
};

}  // namespace orvane
