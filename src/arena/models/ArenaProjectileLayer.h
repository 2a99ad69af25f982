#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "arena/models/ArenaModelDefinition.h"
#include "arena/models/ArenaModelSource.h"
#include "arena/models/ArenaProjectileFlight.h"
#include "arena/scene/ArenaEntity.h"
#include "arena/scene/ArenaSceneController.h"
#include "arena/scene/RenderResourceFactory.h"
#include "foundation/Task.h"
#include "sim/DrillRules.h"
#include "sim/DrillState.h"

namespace orvane {

// Draws the magic and ranged attacks in flight, each from its launch tick
// until its impact tick: the style's model, looping from launch, or a
// coloured sphere until that model has arrived (or for good, when it failed).
// Never changes the drill. GUI thread only.
class ArenaProjectileLayer {
public:
    static constexpr std::string_view entityPrefix = "arena.projectile.";
    static constexpr float sphereRadius = 0.25f;

    enum class Backing { fallbackSphere, cacheModel };

    // The source and the factory must outlive the layer and every load it started.
    ArenaProjectileLayer(ArenaModelSource& cache, RenderResourceFactory& factory);
    ~ArenaProjectileLayer();
    ArenaProjectileLayer(const ArenaProjectileLayer&) = delete;
    ArenaProjectileLayer& operator=(const ArenaProjectileLayer&) = delete;

    // One display frame at the render tick.
    void update(const DrillState& state, const DrillRules& rules, double fractionalTick,
                ArenaSceneController& controller);
    // Takes every projectile out; loaded models stay for the restarted drill.
    void removeAll(ArenaSceneController& controller);

    // What draws a flight now; none while it has no entity.
    std::optional<Backing> backing(const std::string& flightID) const;
    std::size_t spawnedCount() const { return spawned_.size(); }

private:
    struct Spawned {
        std::shared_ptr<ArenaEntity> entity;
        Backing backing = Backing::fallbackSphere;
        ArenaProjectileStyle style = ArenaProjectileStyle::magic;
        float scale = 1.0f;
    };

    Spawned& entry(const ArenaProjectileFlight& flight, ArenaSceneController& controller);
    Spawned make(const ArenaProjectileFlight& flight);
    const ArenaModelDefinition* definition(ArenaProjectileStyle style);
    static const ArenaFrame* firstFrame(const ArenaModelDefinition& definition);
    void applyAnimationFrame(Spawned& spawned, const ArenaProjectileFlight& flight, double fractionalTick) const;
    std::shared_ptr<ArenaEntity> makeFallbackSphere(ArenaProjectileStyle style);
    void remove(const std::string& flightID, ArenaSceneController& controller);
    static detail::DetachedTask runLoad(std::weak_ptr<int> alive, ArenaProjectileLayer* layer, ArenaModelSource& cache,
                                        std::string name);

    ArenaModelSource& cache_;
    RenderResourceFactory& factory_;
    std::map<std::string, Spawned> spawned_;
    std::map<std::string, ArenaModelDefinition> definitions_;
    std::set<std::string> loading_;
    std::set<std::string> unavailable_;
    // Made once and shared by every sphere of the layer.
    std::shared_ptr<const RenderMesh> sphereMesh_;
    std::map<ArenaProjectileStyle, std::shared_ptr<const RenderMaterial>> sphereMaterials_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace orvane
