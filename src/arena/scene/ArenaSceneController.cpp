/*
 * Builds the arena's scene graph and keeps its camera, markers and actor entities in step with the
 * map and the user's input. The constructor only creates the entities; installHierarchy()
 * configures them and attaches them under the root. Camera moves change rig_ first and then copy
 * it to the camera entity through applyRigToCamera(). Screen anchors and tile picks read the same
 * rig_ together with the stored viewport size, so that size has to be set before they can match
 * the view.
 */
#include "arena/scene/ArenaSceneController.h"

#include <algorithm>
#include <utility>

#include <glm/matrix.hpp>

#include "arena/scene/ArenaTileMath.h"

namespace orvane {

namespace {

// The longer side frames the camera, so a 12 by 20 map is framed for 20.
float controllerSpan(const ArenaMap& map) { return static_cast<float>(std::max(map.width, map.height)); }

}  // namespace

// Members initialise in the order the header declares them: tileLayer_ copies the map before map_
// moves from it, and map_ is filled before rig_ measures it. Reordering those declarations would
// break this.
ArenaSceneController::ArenaSceneController(ArenaMap map, RenderResourceFactory& factory, const MonotonicClock& clock)
    : factory_(factory),
      root_(ArenaEntity::make("arena.root")),
      groundPlane_(ArenaEntity::make()),
      keyLight_(ArenaEntity::make()),
      fillLight_(ArenaEntity::make()),
      camera_(ArenaEntity::make()),
      actorsRoot_(ArenaEntity::make("arena.actors")),
      tileLayer_(map, factory, clock),
      map_(std::move(map)),
      rig_(ArenaCameraRig::framing(controllerSpan(map_), orbitTarget)) {}

ArenaLitMaterial ArenaSceneController::groundMaterial() {
    return {.baseColor = {25.0f / 255.0f, 27.0f / 255.0f, 23.0f / 255.0f, 1.0f}, .roughness = 0.98f, .metallic = 0.0f};
}

void ArenaSceneController::installHierarchy() {
    if (didInstall_) {
        return;
    }
    configureGround();
    configureLights();
    camera_->setName("arena.camera");
    camera_->camera = ArenaPerspectiveCamera{};
    root_->addChild(groundPlane_);
    root_->addChild(keyLight_);
    root_->addChild(fillLight_);
    root_->addChild(tileLayer_.root());
    root_->addChild(actorsRoot_);
    root_->addChild(camera_);
    applyRigToCamera();
    didInstall_ = true;
}

void ArenaSceneController::configureGround() {
    groundPlane_->setName("arena.ground");
    // The material is kept across maps; a rebuild replaces only the box, whose size follows the
    // map.
    if (!groundMaterial_) {
        groundMaterial_ = factory_.makeLitMaterial(groundMaterial());
    }
    groundPlane_->mesh = factory_.makeBox({static_cast<float>(map_.width), 0.04f, static_cast<float>(map_.height)});
    groundPlane_->material = groundMaterial_;
    // Half of the 0.04 thickness below zero puts the top face exactly at Y = 0, the ground height
    // of the tile math.
    groundPlane_->setPosition({0.0f, -0.02f, 0.0f});
}

void ArenaSceneController::configureLights() {
    keyLight_->setName("arena.keyLight");
    keyLight_->directionalLight = ArenaDirectionalLight{.color = glm::vec3(1.0f), .intensity = keyLightWeight};
    keyLight_->transform.rotation = ArenaDirectionalLight::orientationLookingAtOrigin({-3.4f, 6.0f, 3.0f});
    fillLight_->setName("arena.fillLight");
    fillLight_->directionalLight = ArenaDirectionalLight{.color = {206.0f / 255.0f, 176.0f / 255.0f, 133.0f / 255.0f},
                                                         .intensity = fillLightWeight};
    fillLight_->transform.rotation = ArenaDirectionalLight::orientationLookingAtOrigin({3.0f, 3.4f, -2.4f});
}

void ArenaSceneController::applyRigToCamera() {
    // The view matrix takes world points into camera space, while the entity needs the camera's
    // placement in the world, hence the inverse.
    const glm::mat4 view = ArenaCameraRig::lookAt(rig_.eye(), rig_.target, {0.0f, 1.0f, 0.0f});
    camera_->transform = ArenaTransform::fromRigid(glm::inverse(view));
}

void ArenaSceneController::rebuildArena(const ArenaMap& map) {
    // The map is stored first, since the ground and the framing below are both measured from map_.
    map_ = map;
    configureGround();
    tileLayer_.rebuild(map_);
    rig_ = ArenaCameraRig::framing(controllerSpan(map_), orbitTarget);
    // The next drag starts from the new framing's yaw, not from where the last drag on the old map
    // ended.
    committedYawDegrees_ = rig_.yawDegrees;
    applyRigToCamera();
}

void ArenaSceneController::registerActorEntity(const std::string& id, std::shared_ptr<ArenaEntity> entity) {
    // Registering the same entity again must not detach it, so only a different one is removed.
    // The new entity must not be null, as it is dereferenced below.
    if (const auto found = actorEntities_.find(id); found != actorEntities_.end() && found->second != entity) {
        found->second->removeFromParent();
    }
    entity->setName(id);
    // Attached before the move on the next line, which leaves the local pointer empty.
    actorsRoot_->addChild(entity);
    actorEntities_[id] = std::move(entity);
}

void ArenaSceneController::setPlayerTile(std::optional<TilePoint> tile) {
    const auto& marker = tileLayer_.trueTileMarker();
    if (!tile) {
        marker->enabled = false;
        return;
    }
    marker->enabled = true;
    marker->setPosition(tileCenter(*tile, ArenaTileLayer::trueTileHeight));
}

void ArenaSceneController::setHoverTile(std::optional<TilePoint> tile) {
    const auto& marker = tileLayer_.hoverMarker();
    if (!tile) {
        marker->enabled = false;
        return;
    }
    marker->enabled = true;
    marker->setPosition(tileCenter(*tile, ArenaTileLayer::hoverHeight));
}

void ArenaSceneController::orbit(double dragTranslationWidth) {
    // The drag is measured from its start, not from the last call, because the sum begins at the
    // committed yaw each time. From 5°, a drag of 50 points gives 13°, and one of 100 gives 21°,
    // held at 15°.
    float yaw = committedYawDegrees_ + 0.16f * static_cast<float>(dragTranslationWidth);
    // A comparison with NaN is false, so the negated test catches it and the camera never receives
    // it.
    if (!(yaw > -15.0f)) {
        yaw = -15.0f;
    }
    if (yaw > 15.0f) {
        yaw = 15.0f;
    }
    rig_.yawDegrees = yaw;
    applyRigToCamera();
}

void ArenaSceneController::zoom(double scrollDeltaY) {
    // Unlike orbit(), this builds on the current distance, so successive calls add up: two units
    // of scroll bring the camera 0.7 closer.
    float distance = rig_.distance - 0.35f * static_cast<float>(scrollDeltaY);
    if (!(distance > rig_.minDistance)) {
        distance = rig_.minDistance;
    }
    if (distance > rig_.maxDistance) {
        distance = rig_.maxDistance;
    }
    rig_.distance = distance;
    applyRigToCamera();
}

glm::vec3 ArenaSceneController::tileCenter(TilePoint tile, float height) const {
    return ArenaTileMath::tileCenter(tile, height, map_);
}

std::optional<glm::dvec2> ArenaSceneController::screenAnchor(glm::vec3 worldPosition) const {
    // Until the viewport has reported a positive size there is no aspect ratio to project with,
    // and a zero height would be a divisor below.
    if (!(viewportSize_.x > 0.0 && viewportSize_.y > 0.0)) {
        return std::nullopt;
    }
    return rig_.screenAnchor(worldPosition, static_cast<float>(viewportSize_.x / viewportSize_.y));
}

std::optional<ArenaBox> ArenaSceneController::actorBounds(const std::string& id) const {
    const auto found = actorEntities_.find(id);
    if (found == actorEntities_.end()) {
        return std::nullopt;
    }
    return found->second->visualBounds();
}

std::optional<TilePoint> ArenaSceneController::pickTile(glm::dvec2 viewportPoint) const {
    const auto ground = rig_.groundPick(viewportPoint, viewportSize_, 0.0f);
    if (!ground) {
        return std::nullopt;
    }
    // A ground point beyond the map's edge also ends as none here.
    return ArenaTileMath::tile(*ground, map_);
}

}  // namespace orvane
