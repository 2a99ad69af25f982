#pragma once

#include <memory>
#include <optional>

#include "arena/scene/ArenaEntity.h"
#include "arena/scene/RenderResourceFactory.h"
#include "sim/ArenaMap.h"
#include "sim/MonotonicClock.h"
#include "sim/TilePoint.h"

namespace orvane {

// The tile grid and the three tile markers: the player's true tile, the tile
// under the pointer and the fading destination of the last move click.
// GUI thread only.
class ArenaTileLayer {
public:
    static constexpr float gridLineHeight = 0.006f;
    static constexpr float hoverHeight = 0.009f;
    static constexpr float destinationHeight = 0.012f;
    static constexpr float trueTileHeight = 0.015f;
    static constexpr double flashDurationSeconds = 0.9;

    // The factory and the clock must outlive the layer.
    ArenaTileLayer(ArenaMap map, RenderResourceFactory& factory, const MonotonicClock& clock);

    const std::shared_ptr<ArenaEntity>& root() const { return root_; }
    const std::shared_ptr<ArenaEntity>& gridRoot() const { return gridRoot_; }
    const std::shared_ptr<ArenaEntity>& trueTileMarker() const { return trueTileMarker_; }
    const std::shared_ptr<ArenaEntity>& hoverMarker() const { return hoverMarker_; }
    const std::shared_ptr<ArenaEntity>& destinationMarker() const { return destinationMarker_; }
    const ArenaMap& map() const { return map_; }
    const std::optional<MonotonicInstant>& destinationFlashStart() const { return destinationFlashStart_; }

    // Replaces the grid lines with those of the map; the markers stay as they are.
    void rebuild(const ArenaMap& map);
    // Shows the destination marker on the tile at full opacity and starts its fade now.
    void flashDestination(TilePoint tile);
    // Advances the fade to now: linear over 0.9 s, held at full opacity with
    // reduce motion, then hidden. Called once per frame.
    void update(bool reduceMotion);

private:
    std::shared_ptr<ArenaEntity> makeOutline(const char* name, float thickness,
                                             std::shared_ptr<const RenderMaterial> material);

    RenderResourceFactory& factory_;
    const MonotonicClock& clock_;
    std::shared_ptr<ArenaEntity> root_;
    std::shared_ptr<ArenaEntity> gridRoot_;
    std::shared_ptr<ArenaEntity> trueTileMarker_;
    std::shared_ptr<ArenaEntity> hoverMarker_;
    std::shared_ptr<ArenaEntity> destinationMarker_;
    std::shared_ptr<const RenderMaterial> gridLineMaterial_;
    ArenaMap map_;
    std::optional<MonotonicInstant> destinationFlashStart_;
};

}  // namespace orvane
