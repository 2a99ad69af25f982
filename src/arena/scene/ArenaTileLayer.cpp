/*
 * Builds the grid lines and the marker entities under one root, and runs the destination marker's
 * timed fade. The constructor makes the markers and shared materials once, while rebuild()
 * replaces only the lines. flashDestination() records a start time that update() measures against
 * on later frames, and an empty start time means no fade is running.
 */
#include "arena/scene/ArenaTileLayer.h"

#include <chrono>
#include <cmath>
#include <utility>
#include <vector>

#include <glm/geometric.hpp>

#include "arena/scene/ArenaTileMath.h"
#include "arena/scene/ArenaTilePalette.h"

namespace orvane {

namespace {

// Every marker and line is unlit and untextured.
ArenaUnlitMaterial tileLayerMaterial(glm::vec4 tint, float opacity, bool blendsTransparent) {
    ArenaUnlitMaterial material;
    material.tint = tint;
    material.opacity = opacity;
    material.blendsTransparent = blendsTransparent;
    return material;
}

}  // namespace

ArenaTileLayer::ArenaTileLayer(ArenaMap map, RenderResourceFactory& factory, const MonotonicClock& clock)
    : factory_(factory),
      clock_(clock),
      root_(ArenaEntity::make("arena.tiles")),
      gridRoot_(ArenaEntity::make("arena.grid")),
      hoverMarker_(ArenaEntity::make("arena.hover")),
      map_(std::move(map)) {
    trueTileMarker_ =
        makeOutline("arena.trueTile", 0.03f,
                    factory_.makeUnlitMaterial(tileLayerMaterial(ArenaTilePalette::trueTile, 1.0f, false)));
    destinationMarker_ =
        makeOutline("arena.destination", 0.05f,
                    factory_.makeUnlitMaterial(tileLayerMaterial(ArenaTilePalette::destination, 0.95f, true)));
    // On a tile one unit wide, 0.94 leaves a margin of 0.03 on each side.
    hoverMarker_->mesh = factory_.makeBox({0.94f, 0.008f, 0.94f});
    hoverMarker_->material = factory_.makeUnlitMaterial(tileLayerMaterial(ArenaTilePalette::hover, 0.28f, true));
    // One material serves every grid line, and it has to exist before the rebuild() at the end
    // hands it out.
    gridLineMaterial_ = factory_.makeUnlitMaterial(tileLayerMaterial(ArenaTilePalette::gridLine, 0.5f, true));

    root_->addChild(gridRoot_);
    root_->addChild(hoverMarker_);
    root_->addChild(destinationMarker_);
    root_->addChild(trueTileMarker_);
    // Hidden until there is a tile to show: the destination marker waits for flashDestination().
    hoverMarker_->enabled = false;
    destinationMarker_->enabled = false;
    rebuild(map_);
}

// Lays four bars along the edges of a unit square centred on the outline's own origin, so placing
// the parent at a tile's centre fits it to the tile. Bars are centred on the edge: at thickness
// 0.03 they reach 0.515 from the centre, 0.015 into the neighbouring tile.
std::shared_ptr<ArenaEntity> ArenaTileLayer::makeOutline(const char* name, float thickness,
                                                         std::shared_ptr<const RenderMaterial> material) {
    auto outline = ArenaEntity::make(name);
    struct Bar {
        glm::vec3 size;
        glm::vec3 position;
    };
    const Bar bars[] = {{{1.0f, thickness, thickness}, {0.0f, 0.0f, 0.5f}},
                        {{1.0f, thickness, thickness}, {0.0f, 0.0f, -0.5f}},
                        {{thickness, thickness, 1.0f}, {0.5f, 0.0f, 0.0f}},
                        {{thickness, thickness, 1.0f}, {-0.5f, 0.0f, 0.0f}}};
    for (const Bar& bar : bars) {
        auto edge = ArenaEntity::make();
        edge->mesh = factory_.makeBox(bar.size);
        edge->material = material;
        edge->setPosition(bar.position);
        outline->addChild(std::move(edge));
    }
    return outline;
}

void ArenaTileLayer::rebuild(const ArenaMap& map) {
    map_ = map;
    // A copy of the list, because detaching a line changes the parent's children while the loop is
    // running.
    const std::vector<std::shared_ptr<ArenaEntity>> old = gridRoot_->children();
    for (const auto& line : old) {
        line->removeFromParent();
    }
    for (const ArenaGridLine& line : ArenaTileMath::gridLines(map_)) {
        const float length = glm::distance(line.start, line.end);
        auto entity = ArenaEntity::make();
        // The box is long on the axis the line follows and is placed at the midpoint. A line from
        // Z = 5 to Z = −5 becomes a box of length 10 at Z = 0.
        entity->mesh =
            factory_.makeBox(line.isNorthSouth ? glm::vec3(0.02f, 0.02f, length) : glm::vec3(length, 0.02f, 0.02f));
        entity->material = gridLineMaterial_;
        entity->setPosition({(line.start.x + line.end.x) / 2.0f, gridLineHeight, (line.start.z + line.end.z) / 2.0f});
        gridRoot_->addChild(std::move(entity));
    }
}

void ArenaTileLayer::flashDestination(TilePoint tile) {
    // A second click during a fade overwrites the start, so the fade begins again on the new tile.
    destinationFlashStart_ = clock_.now();
    destinationMarker_->enabled = true;
    destinationMarker_->setPosition(ArenaTileMath::tileCenter(tile, destinationHeight, map_));
    // The previous fade may have left the marker almost transparent.
    destinationMarker_->opacity = 1.0f;
}

void ArenaTileLayer::update(bool reduceMotion) {
    if (!destinationFlashStart_) {
        return;
    }
    const double elapsed = std::chrono::duration<double>(clock_.now() - *destinationFlashStart_).count();
    if (!(elapsed < flashDurationSeconds)) {
        destinationMarker_->enabled = false;
        // Clearing the start makes later frames return at the top until the next flash.
        destinationFlashStart_.reset();
        return;
    }
    // A start in the future (never from a monotonic clock) holds full opacity rather than brightening past it.
    const double opacity = reduceMotion || elapsed < 0.0 ? 1.0 : 1.0 - elapsed / flashDurationSeconds;
    // Without reduce motion, 0.45 s into the fade gives 0.5.
    destinationMarker_->opacity = static_cast<float>(opacity);
}

}  // namespace orvane
