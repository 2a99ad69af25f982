/*
 * Forwards each viewport read and command straight to the drill model. Nothing is cached here, so
 * every call asks the model afresh and two reads in one frame can differ if the model advances
 * between them.
 */
#pragma once

#include "arena/scene/ArenaViewportSession.h"
#include "sim/DrillSessionModel.h"

namespace orvane {

// The arena viewport's view of a DrillSessionModel, which must outlive it.
class DrillArenaViewportSession final : public ArenaViewportSession {
public:
    explicit DrillArenaViewportSession(DrillSessionModel& session) : session_(session) {}

    // A reference, not a copy, so callers must not keep it beyond the model's life.
    const ArenaMap& map() const override { return session_.scenario().map; }
    std::string title() const override { return session_.scenario().title; }
    std::string statusMessage() const override { return session_.statusMessage(); }
    TilePoint playerPosition() const override { return session_.state().player.position; }
    double fractionalTick() const override { return session_.fractionalTick(); }
    std::vector<DrillActorState> healerActors() const override { return session_.healerActors(); }
    void moveTo(TilePoint tile) override { session_.moveTo(tile); }
    void tagActor(const std::string& id) override { session_.tagActor(id); }

private:
    DrillSessionModel& session_;
};

}  // namespace orvane
