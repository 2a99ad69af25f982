/*
 * Keeps one scene entity per visible flight, matched by flight id from frame to frame. Each update
 * works out the flights afresh, removes entities whose flight is over, then creates or reuses the
 * others and moves them. A model is requested when a flight first needs it and arrives through a
 * detached coroutine that records the result in the layer's maps and sets. The next update
 * compares those records with what an entity was built from and rebuilds it if they differ.
 */
#include "arena/models/ArenaProjectileLayer.h"

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

#include "arena/models/ArenaFramePlayback.h"
#include "arena/models/ArenaProjectileMath.h"
#include "arena/scene/ArenaUnlitMaterial.h"
#include "foundation/AppLog.h"

namespace orvane {

ArenaProjectileLayer::ArenaProjectileLayer(ArenaModelSource& cache, RenderResourceFactory& factory)
    : cache_(cache), factory_(factory) {}

ArenaProjectileLayer::~ArenaProjectileLayer() = default;

std::optional<ArenaProjectileLayer::Backing> ArenaProjectileLayer::backing(const std::string& flightID) const {
    const auto found = spawned_.find(flightID);
    if (found == spawned_.end()) {
        return std::nullopt;
    }
    return found->second.backing;
}

void ArenaProjectileLayer::update(const DrillState& state, const DrillRules& rules, double fractionalTick,
                                  ArenaSceneController& controller) {
    std::vector<ArenaProjectileFlight> visible;
    for (ArenaProjectileFlight& flight : ArenaProjectileMath::flights(state, rules, controller.map())) {
        // The window is half open: a flight from tick 10 to tick 13 is drawn at 10 and at 12.9 but
        // no longer at 13.
        if (flight.launchTick <= fractionalTick && fractionalTick < flight.impactTick) {
            visible.push_back(std::move(flight));
        }
    }
    // Ids are gathered first because remove erases from spawned_, which would invalidate the
    // iterator of the loop below.
    std::vector<std::string> landed;
    for (const auto& [id, spawned] : spawned_) {
        const bool kept = std::any_of(visible.begin(), visible.end(),
                                      [&id = id](const ArenaProjectileFlight& flight) { return flight.id == id; });
        if (!kept) {
            landed.push_back(id);
        }
    }
    for (const std::string& id : landed) {
        remove(id, controller);
    }
    for (const ArenaProjectileFlight& flight : visible) {
        Spawned& spawned = entry(flight, controller);
        spawned.entity->setPosition(flight.position(fractionalTick));
        if (spawned.backing == Backing::cacheModel) {
            applyAnimationFrame(spawned, flight, fractionalTick);
        }
    }
}

void ArenaProjectileLayer::removeAll(ArenaSceneController& controller) {
    while (!spawned_.empty()) {
        remove(spawned_.begin()->first, controller);
    }
}

void ArenaProjectileLayer::remove(const std::string& flightID, ArenaSceneController& controller) {
    const auto found = spawned_.find(flightID);
    if (found == spawned_.end()) {
        return;
    }
    const std::shared_ptr<ArenaEntity> entity = found->second.entity;
    spawned_.erase(found);
    auto& registered = controller.actorEntities();
    const auto registration = registered.find(std::string(entityPrefix) + flightID);
    if (registration != registered.end()) {
        // The registry may hold another entity under this key than the layer does, so each is
        // detached from its parent.
        const std::shared_ptr<ArenaEntity> held = registration->second;
        registered.erase(registration);
        if (held) {
            held->removeFromParent();
        }
    }
    if (entity) {
        entity->removeFromParent();
    }
}

ArenaProjectileLayer::Spawned& ArenaProjectileLayer::entry(const ArenaProjectileFlight& flight,
                                                           ArenaSceneController& controller) {
    // Looked up on each frame, so a sphere made while its model was loading stops matching once
    // the model is stored, and is replaced in mid-flight.
    const Backing expected = definitions_.contains(std::string(projectileModelName(flight.style)))
                                 ? Backing::cacheModel
                                 : Backing::fallbackSphere;
    const auto found = spawned_.find(flight.id);
    if (found != spawned_.end()) {
        if (found->second.backing == expected && found->second.style == flight.style) {
            return found->second;
        }
        remove(flight.id, controller);
    }
    Spawned made = make(flight);
    controller.registerActorEntity(std::string(entityPrefix) + flight.id, made.entity);
    // A std::map keeps references to its elements valid when others are inserted, so the caller
    // can go on using the returned entry.
    return spawned_.insert_or_assign(flight.id, std::move(made)).first->second;
}

// Takes its mesh from the first frame of the first track, or the rest mesh when there is no such
// frame. Asking for the definition may start a load, and if that finishes at once the model is
// used here already, even though entry expected a sphere.
ArenaProjectileLayer::Spawned ArenaProjectileLayer::make(const ArenaProjectileFlight& flight) {
    Spawned spawned;
    spawned.style = flight.style;
    const ArenaModelDefinition* model = definition(flight.style);
    if (model != nullptr) {
        // A model without frames shows its rest mesh and is kept, not rebuilt every frame.
        const ArenaFrame* first = firstFrame(*model);
        std::shared_ptr<const RenderMesh> mesh = first != nullptr ? first->mesh : model->restMesh;
        if (mesh) {
            const glm::vec3 extents = mesh->localBounds().extents();
            const float longest = std::max({extents.x, extents.y, extents.z});
            // Scales the longest extent to 0.5: extents of 2, 1 and 0.5 give a scale of 0.25. A
            // mesh with almost no extent keeps scale 1, which avoids dividing by a value near
            // zero.
            spawned.scale = longest > 0.0001f ? 0.5f / longest : 1.0f;
            spawned.entity = ArenaEntity::make();
            spawned.entity->mesh = std::move(mesh);
            spawned.entity->material = model->material;
            spawned.entity->transform.scale = glm::vec3(spawned.scale);
            spawned.backing = Backing::cacheModel;
            return spawned;
        }
    }
    spawned.entity = makeFallbackSphere(flight.style);
    // A loaded model that yields no mesh is drawn as a sphere but still marked cacheModel. Marked
    // fallbackSphere, it would never match the backing entry expects and would be rebuilt on every
    // update.
    spawned.backing = model != nullptr ? Backing::cacheModel : Backing::fallbackSphere;
    return spawned;
}

// Returns null until the model is stored, and starts at most one load at a time for a name. A name
// that failed stays in unavailable_, so this layer does not ask for it again.
const ArenaModelDefinition* ArenaProjectileLayer::definition(ArenaProjectileStyle style) {
    const std::string name(projectileModelName(style));
    const auto found = definitions_.find(name);
    if (found != definitions_.end()) {
        return &found->second;
    }
    if (unavailable_.contains(name) || loading_.contains(name)) {
        return nullptr;
    }
    // Marked before the load starts, because a load that finishes at once erases the mark itself;
    // inserting it afterwards would leave a stale one.
    loading_.insert(name);
    runLoad(alive_, this, cache_, name);
    // A source that answers at once has stored the model already.
    const auto loaded = definitions_.find(name);
    return loaded != definitions_.end() ? &loaded->second : nullptr;
}

// Static, with a weak token beside the layer pointer, because the layer may be destroyed while the
// load waits. The token and the name are taken by value so that they live in the coroutine's own
// frame.
detail::DetachedTask ArenaProjectileLayer::runLoad(std::weak_ptr<int> alive, ArenaProjectileLayer* layer,
                                                   ArenaModelSource& cache, std::string name) {
    std::optional<ArenaModelDefinition> loaded;
    try {
        loaded = co_await cache.model(name);
    } catch (const std::exception& error) {
        // The style keeps its sphere; the drill screen's warm-up names the missing model.
        AppLog::warning("Arena", "Projectile model " + name + " unavailable: " + error.what());
        loaded.reset();
    }
    // The layer pointer may be used only after this test. Nothing below suspends, so on the GUI
    // thread the layer cannot go away between the test and the writes.
    if (alive.expired()) {
        co_return;
    }
    if (loaded) {
        layer->definitions_.insert_or_assign(name, std::move(*loaded));
    } else {
        layer->unavailable_.insert(name);
    }
    layer->loading_.erase(name);
}

const ArenaFrame* ArenaProjectileLayer::firstFrame(const ArenaModelDefinition& definition) {
    if (definition.animations.empty() || definition.animations.front().frames.empty()) {
        return nullptr;
    }
    return &definition.animations.front().frames.front();
}

void ArenaProjectileLayer::applyAnimationFrame(Spawned& spawned, const ArenaProjectileFlight& flight,
                                               double fractionalTick) const {
    const auto found = definitions_.find(std::string(projectileModelName(flight.style)));
    if (found == definitions_.end() || found->second.animations.empty()) {
        return;
    }
    const ArenaAnimationTrack& track = found->second.animations.front();
    // A single frame needs no change: make has already shown it.
    if (track.frames.size() < 2) {
        return;
    }
    // Time counts from this flight's own launch: launched at tick 10 and drawn at 11.5, it asks
    // for the frame 1.5 ticks into the loop.
    const std::size_t k = ArenaFramePlayback::frameIndex(track.frameDurationsTicks, fractionalTick - flight.launchTick,
                                                         ArenaPlaybackMode::loop);
    // k comes from the list of durations, so it is checked against the list of frames before it
    // serves as an index.
    if (k < track.frames.size() && spawned.entity->mesh) {
        spawned.entity->mesh = track.frames[k].mesh;
    }
}

std::shared_ptr<ArenaEntity> ArenaProjectileLayer::makeFallbackSphere(ArenaProjectileStyle style) {
    if (!sphereMesh_) {
        sphereMesh_ = factory_.makeSphere(sphereRadius);
    }
    // A reference to the map's slot, so the assignment below also fills the cache for later
    // spheres of this style.
    auto& material = sphereMaterials_[style];
    if (!material) {
        const glm::vec4 tint = style == ArenaProjectileStyle::magic
                                   ? glm::vec4(111.0f / 255.0f, 168.0f / 255.0f, 1.0f, 1.0f)
                                   : glm::vec4(200.0f / 255.0f, 118.0f / 255.0f, 60.0f / 255.0f, 1.0f);
        ArenaUnlitMaterial unlit;
        unlit.tint = tint;
        material = factory_.makeUnlitMaterial(unlit);
    }
    auto sphere = ArenaEntity::make();
    sphere->mesh = sphereMesh_;
    sphere->material = material;
    return sphere;
}

}  // namespace orvane
