#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "arena/scene/ArenaAnchorProjecting.h"
#include "arena/scene/ArenaCameraRig.h"
#include "arena/scene/ArenaEntity.h"
#include "arena/scene/ArenaLitMaterial.h"
#include "arena/scene/ArenaTileLayer.h"
#include "arena/scene/ArenaTilePicking.h"
#include "arena/scene/RenderResourceFactory.h"
#include "sim/ArenaMap.h"
#include "sim/MonotonicClock.h"

namespace orvane {

// Owns the scene graph of one drill arena: ground, two lights, the tile
// layer, the actors' parent and the camera, with the orbit rig and the facts
// the layers read each frame. GUI thread only; nothing here locks.
class ArenaSceneController final : public ArenaAnchorProjecting, public ArenaTilePicking {
public:
    static constexpr glm::vec3 orbitTarget{0.0f, 0.4f, 0.0f};
    static constexpr float keyLightWeight = 1.0f;
    static constexpr float fillLightWeight = 0.24f;

    // The factory and the clock must outlive the controller. Nothing is attached until installHierarchy().
    ArenaSceneController(ArenaMap map, RenderResourceFactory& factory, const MonotonicClock& clock);

    static ArenaLitMaterial groundMaterial();

    const std::shared_ptr<ArenaEntity>& root() const { return root_; }
    const std::shared_ptr<ArenaEntity>& groundPlane() const { return groundPlane_; }
    const std::shared_ptr<ArenaEntity>& keyLight() const { return keyLight_; }
    const std::shared_ptr<ArenaEntity>& fillLight() const { return fillLight_; }
    const std::shared_ptr<ArenaEntity>& camera() const { return camera_; }
    const std::shared_ptr<ArenaEntity>& actorsRoot() const { return actorsRoot_; }
    ArenaTileLayer& tileLayer() { return tileLayer_; }
    const ArenaTileLayer& tileLayer() const { return tileLayer_; }
    const ArenaCameraRig& rig() const { return rig_; }
    bool didInstall() const { return didInstall_; }
    // Expires with the controller, so a layer that outlives it can tell before touching it.
    std::weak_ptr<const void> liveness() const { return alive_; }

    // The layers that take actors and projectiles out remove their entries here, and detach the entities.
    std::unordered_map<std::string, std::shared_ptr<ArenaEntity>>& actorEntities() { return actorEntities_; }
    const std::unordered_map<std::string, std::shared_ptr<ArenaEntity>>& actorEntities() const {
        return actorEntities_;
    }

    // Written by the viewport: the yaw at the end of a drag, and per frame the view's size in points,
    // the reduce-motion setting and the drill's fractional tick.
    float committedYawDegrees() const { return committedYawDegrees_; }
    void setCommittedYawDegrees(float yaw) { committedYawDegrees_ = yaw; }
    glm::dvec2 viewportSize() const { return viewportSize_; }
    void setViewportSize(glm::dvec2 size) { viewportSize_ = size; }
    bool reduceMotion() const { return reduceMotion_; }
    void setReduceMotion(bool reduceMotion) { reduceMotion_ = reduceMotion; }
    double renderFractionalTick() const { return renderFractionalTick_; }
    void setRenderFractionalTick(double tick) { renderFractionalTick_ = tick; }

    // Builds and attaches the hierarchy once; later calls do nothing.
    void installHierarchy();
    // Shows another map: new ground and grid, the camera back at its framing.
    // Lights, camera and actor entities stay.
    void rebuildArena(const ArenaMap& map);
    // Names the entity after the id and puts it under the actors' parent,
    // detaching any entity registered under the id before.
    void registerActorEntity(const std::string& id, std::shared_ptr<ArenaEntity> entity);
    // None hides the marker where it is; a tile shows it there.
    void setPlayerTile(std::optional<TilePoint> tile);
    void setHoverTile(std::optional<TilePoint> tile);
    // Yaw = committed yaw + 0.16° per point of drag, held within ±15° (not a number counts as −15).
    void orbit(double dragTranslationWidth);
    // Distance − 0.35 per unit of scroll, held within the rig's limits.
    void zoom(double scrollDeltaY);

    const ArenaMap& map() const override { return map_; }
    glm::vec3 tileCenter(TilePoint tile, float height) const override;
    std::optional<glm::dvec2> screenAnchor(glm::vec3 worldPosition) const override;
    std::optional<ArenaBox> actorBounds(const std::string& id) const override;
    std::optional<TilePoint> pickTile(glm::dvec2 viewportPoint) const override;

private:
    void configureGround();
    void configureLights();
    void applyRigToCamera();

    RenderResourceFactory& factory_;
    std::shared_ptr<ArenaEntity> root_;
    std::shared_ptr<ArenaEntity> groundPlane_;
    std::shared_ptr<ArenaEntity> keyLight_;
    std::shared_ptr<ArenaEntity> fillLight_;
    std::shared_ptr<ArenaEntity> camera_;
    std::shared_ptr<ArenaEntity> actorsRoot_;
    ArenaTileLayer tileLayer_;
    ArenaMap map_;
    ArenaCameraRig rig_;
    float committedYawDegrees_ = 0.0f;
    glm::dvec2 viewportSize_{0.0, 0.0};
    bool reduceMotion_ = false;
    bool didInstall_ = false;
    std::unordered_map<std::string, std::shared_ptr<ArenaEntity>> actorEntities_;
    double renderFractionalTick_ = 0.0;
    std::shared_ptr<const RenderMaterial> groundMaterial_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace orvane
