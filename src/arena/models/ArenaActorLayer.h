#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "arena/models/ArenaAnimationSelection.h"
#include "arena/models/ArenaModelDefinition.h"
#include "arena/models/ArenaModelSource.h"
#include "arena/models/ArenaTrackTimings.h"
#include "arena/scene/ArenaBox.h"
#include "arena/scene/ArenaEntity.h"
#include "arena/scene/ArenaSceneController.h"
#include "foundation/Task.h"
#include "sim/DrillRules.h"
#include "sim/DrillScenarioActor.h"
#include "sim/DrillState.h"

namespace orvane {

// Keeps the drill's actors and the player on screen: one entity per actor,
// built once its model has loaded, slid from tile to tile over a tick, turned
// to its target, animated by swapping ready-made frame meshes, kept through
// its death animation, and the player dressed in the gear models. Never
// changes the drill. GUI thread only; loads finish on later frames.
class ArenaActorLayer {
public:
    static constexpr std::string_view playerID = "player";
    static constexpr std::string_view playerModelName = "player-base";
    static constexpr std::string_view logCategory = "ArenaActors";
    // Prefix of the names of the player's gear entities under its "model" pivot.
    static constexpr std::string_view gearPrefix = "gear.";

    // Actor kind to model name; kinds missing here render nothing.
    static const std::map<std::string, std::string>& modelNameByKind();
    // Kinds of the given actors without a model, each once, ascending.
    static std::vector<std::string> unmappedKinds(const std::vector<DrillScenarioActor>& actors);
    // The note telling the player what will not render; none when both lists are empty.
    static std::optional<std::string> unavailableNote(const std::vector<std::string>& unmappedKinds,
                                                      const std::vector<std::string>& failedModels);
    // "a", "a and b", "a, b and c".
    static std::string list(const std::vector<std::string>& items);
    // A box standing on the ground: f × max(h, f) × f.
    static ArenaBox pickingCollision(float footprint, float height);
    // The yaw snapped to the nearest eighth of a turn, halves away from zero.
    static float snappedYaw(float radians);

    // The source must outlive the layer and every load it started.
    ArenaActorLayer(ArenaModelSource& cache, std::vector<std::string> gearModelNames);
    ~ArenaActorLayer();
    ArenaActorLayer(const ArenaActorLayer&) = delete;
    ArenaActorLayer& operator=(const ArenaActorLayer&) = delete;

    // One display frame; `fractionalTick` absent reads the controller's render tick.
    void update(const DrillState& state, const DrillRules& rules, std::optional<double> fractionalTick,
                ArenaSceneController& controller);
    // Replaces the player's gear; a different list detaches every worn piece first.
    void setGearModelNames(std::vector<std::string> names);

    const std::vector<std::string>& gearModelNames() const { return gearModelNames_; }
    // The messages of problems reported so far, in the order first reported.
    const std::vector<std::string>& diagnostics() const { return diagnostics_; }
    // Models whose load failed, ascending; never asked for again.
    std::vector<std::string> failedModels() const { return {failedLoads_.begin(), failedLoads_.end()}; }
    bool isDying(const std::string& id) const;

private:
    struct Entry {
        std::string modelName;
        std::shared_ptr<ArenaEntity> root;
        std::shared_ptr<ArenaEntity> pivot;
        std::shared_ptr<ArenaEntity> body;
        std::shared_ptr<const RenderMesh> restMesh;
        ArenaTrackTimings timings;
        std::set<std::string> attachedGear;
        std::optional<ArenaAnimationSelection> selection;
        std::int64_t facingTick = std::numeric_limits<std::int64_t>::min();
        std::optional<double> deathTick;
        std::optional<double> completionTick;
        bool positionInitialized = false;
        glm::vec3 movementFrom{0.0f};
        glm::vec3 movementTo{0.0f};
        double movementStartTick = 0;
    };

    void bind(ArenaSceneController& controller);
    void markDespawned(const std::set<std::string>& liveIDs, double simTick);
    bool ensureEntry(const std::string& id, const std::string& kind, std::int64_t size,
                     ArenaSceneController& controller);
    Entry makeEntry(const std::string& id, const std::string& modelName, const ArenaModelDefinition& definition,
                    float footprint, bool fitToWidth, bool pickable, ArenaSceneController& controller) const;
    static bool applyMovement(Entry& entry, glm::vec3 target, double simTick);
    void applyFrame(Entry& entry, double simTick) const;
    void syncPlayer(const DrillState& state, double simTick, ArenaSceneController& controller);
    void attachGear(Entry& entry);
    static std::optional<glm::vec3> nearestAttackerCenter(const DrillState& state, const ArenaMap& map);
    void advanceDyingActors(double simTick, ArenaSceneController& controller);
    void requestLoad(const std::string& name);
    void finishLoad(const std::string& name, std::optional<ArenaModelDefinition> definition,
                    const std::string& failure);
    void report(const std::string& key, const std::string& message);
    static detail::DetachedTask runLoad(std::weak_ptr<int> alive, ArenaActorLayer* layer, ArenaModelSource& cache,
                                        std::string name);

    ArenaModelSource& cache_;
    std::vector<std::string> gearModelNames_;
    std::vector<std::string> diagnostics_;
    std::map<std::string, ArenaModelDefinition> definitions_;
    std::set<std::string> pendingLoads_;
    std::set<std::string> failedLoads_;
    std::set<std::string> reportedProblems_;
    std::map<std::string, Entry> entries_;
    ArenaSceneController* boundController_ = nullptr;
    std::weak_ptr<const void> boundControllerLiveness_;
    // Load tasks hold this weakly: a layer gone mid-load is left alone.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace orvane
