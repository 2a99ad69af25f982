#pragma once

#include <string>
#include <vector>

#include "sim/ArenaMap.h"
#include "sim/DrillActorState.h"
#include "sim/TilePoint.h"

namespace orvane {

// What the arena viewport reads of a running drill and the two things it asks
// of it. DrillArenaViewportSession adapts the session model; tests pass a fake.
class ArenaViewportSession {
public:
    virtual ~ArenaViewportSession() = default;
    virtual const ArenaMap& map() const = 0;
    virtual std::string title() const = 0;
    virtual std::string statusMessage() const = 0;
    virtual TilePoint playerPosition() const = 0;
    virtual double fractionalTick() const = 0;
    // The live healers in state order.
    virtual std::vector<DrillActorState> healerActors() const = 0;
    // The session ignores a tile outside the map or blocked.
    virtual void moveTo(TilePoint tile) = 0;
    virtual void tagActor(const std::string& id) = 0;
};

}  // namespace orvane
