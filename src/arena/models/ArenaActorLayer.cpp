/*
 * Turns each frame's drill state into scene entities: update() drops what belongs to another
 * controller, marks vanished actors as dying, moves, turns and animates the live ones, then the
 * player, and finally removes actors whose death has played out. The entries_ map carries each
 * entity's slide, facing and animation from frame to frame. Models arrive through coroutines that
 * fill definitions_; until then an actor is skipped and tried again on the next update. Callers
 * therefore need only call update() repeatedly, and loading, dressing and removal follow from it.
 */
#include "arena/models/ArenaActorLayer.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <numeric>
#include <utility>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "arena/models/ArenaActorAnimator.h"
#include "arena/models/ArenaFramePlayback.h"
#include "arena/scene/ArenaTileMath.h"
#include "foundation/AppLog.h"

namespace orvane {

namespace {

// One threshold for three checks: horizontal distance to a target, model width before dividing by
// it, and distance left in a slide.
constexpr float actorLayerEpsilon = 0.0001f;

// The whole tick of a frame tick; a tick that is not a number counts as 0.
std::int64_t actorLayerWholeTick(double simTick) {
    // Converting NaN or an infinity to an integer is undefined behaviour, so it is caught before
    // the cast.
    if (!std::isfinite(simTick)) {
        return 0;
    }
    // Floor, not truncation, keeps ticks below zero in order: -0.5 belongs to tick -1, not 0.
    return static_cast<std::int64_t>(std::floor(simTick));
}

// Kinds the player may turn to face. Healers and shields have models but are left out, so they
// never draw the player's gaze.
bool actorLayerIsAttacker(const std::string& kind) {
    return kind == "jad" || kind == "zuk" || kind == "sol" || kind == "boss";
}

// Turns the root towards the target about +Y; a target straight above or below leaves it.
void actorLayerFace(ArenaEntity& root, glm::vec3 target) {
    const glm::vec3 d = target - root.position();
    if (std::hypot(d.x, d.z) > actorLayerEpsilon) {
        // Yaw 0 looks along +Z, hence x before z in atan2. A target due +X gives a quarter turn,
        // and the quaternion (w first) takes half of it: about (0.707, 0, 0.707, 0).
        const float a = ArenaActorLayer::snappedYaw(std::atan2(d.x, d.z));
        root.transform.rotation = glm::quat(std::cos(a / 2.0f), 0.0f, std::sin(a / 2.0f), 0.0f);
    }
}

std::vector<std::string> actorLayerQuoted(const std::vector<std::string>& items) {
    std::vector<std::string> out;
    out.reserve(items.size());
    for (const std::string& item : items) {
        out.push_back("'" + item + "'");
    }
    return out;
}

}  // namespace

const std::map<std::string, std::string>& ArenaActorLayer::modelNameByKind() {
    // "boss" is the drills' lone melee attacker, a TzHaar brute.
    static const std::map<std::string, std::string> names{{"jad", "tztok-jad"},    {"healer", "yt-hurkot"},
                                                          {"zuk", "tzkal-zuk"},    {"shield", "zuk-shield"},
                                                          {"sol", "sol-heredit"}, {"boss", "yt-mejkot"}};
    return names;
}

std::vector<std::string> ArenaActorLayer::unmappedKinds(const std::vector<DrillScenarioActor>& actors) {
    std::set<std::string> kinds;
    for (const DrillScenarioActor& actor : actors) {
        if (!modelNameByKind().contains(actor.kind)) {
            kinds.insert(actor.kind);
        }
    }
    return {kinds.begin(), kinds.end()};
}

std::string ArenaActorLayer::list(const std::vector<std::string>& items) {
    if (items.empty()) {
        return {};
    }
    if (items.size() == 1) {
        return items.front();
    }
    std::string joined = items.front();
    // Stops before the last item, which is joined with "and" below. For a, b, c the loop adds only
    // ", b".
    for (std::size_t i = 1; i + 1 < items.size(); ++i) {
        joined += ", " + items[i];
    }
    return joined + " and " + items.back();
}

std::optional<std::string> ArenaActorLayer::unavailableNote(const std::vector<std::string>& unmappedKinds,
                                                            const std::vector<std::string>& failedModels) {
    std::vector<std::string> parts;
    if (!unmappedKinds.empty()) {
        parts.push_back("no model is exported for " + list(actorLayerQuoted(unmappedKinds)));
    }
    if (!failedModels.empty()) {
        // Sorted in a copy so the wording does not depend on the order in which loads failed; the
        // unmapped kinds keep the order they were given in.
        std::vector<std::string> sorted = failedModels;
        std::sort(sorted.begin(), sorted.end());
        parts.push_back(list(actorLayerQuoted(sorted)) + " failed to load");
    }
    if (parts.empty()) {
        return std::nullopt;
    }
    std::string note = "Some actors will not render: " + parts.front();
    for (std::size_t i = 1; i < parts.size(); ++i) {
        note += "; " + parts[i];
    }
    return note + ". Everything else \u2014 the sim, the timings and the metrics \u2014 is unaffected.";
}

ArenaBox ArenaActorLayer::pickingCollision(float footprint, float height) {
    // Height is at least the footprint, so a flat model still offers a box worth clicking:
    // footprint 1 and height 0.2 give a cube of 1, while footprint 3 and height 5 keep the 5.
    const float h = std::max(height, footprint);
    return ArenaBox{{-footprint / 2.0f, 0.0f, -footprint / 2.0f}, {footprint / 2.0f, h, footprint / 2.0f}};
}

float ArenaActorLayer::snappedYaw(float radians) {
    constexpr float eighthTurn = 0.7853981f;
    // A yaw of 1.2 is about 1.53 eighths, rounds to 2 and becomes about 1.571, a quarter turn.
    return std::round(radians / eighthTurn) * eighthTurn;
}

ArenaActorLayer::ArenaActorLayer(ArenaModelSource& cache, std::vector<std::string> gearModelNames)
    : cache_(cache), gearModelNames_(std::move(gearModelNames)) {}

// Destroying alive_ expires the weak pointers held by running loads, which then end without
// calling back into the layer.
ArenaActorLayer::~ArenaActorLayer() = default;

// True only between vanishing from the state and the end of the death animation; once the entry is
// erased the answer is false again.
bool ArenaActorLayer::isDying(const std::string& id) const {
    const auto found = entries_.find(id);
    return found != entries_.end() && found->second.deathTick.has_value();
}

void ArenaActorLayer::update(const DrillState& state, const DrillRules& rules, std::optional<double> fractionalTick,
                             ArenaSceneController& controller) {
    // Must come first: the entries may still hang in another controller's scene, and all steps
    // below assume they belong to this one.
    bind(controller);
    const double simTick = fractionalTick.value_or(controller.renderFractionalTick());
    std::set<std::string> liveIDs;
    for (const DrillActorState& actor : state.actors) {
        liveIDs.insert(actor.id);
    }
    markDespawned(liveIDs, simTick);

    const glm::vec3 playerCenter = ArenaTileMath::tileCenter(state.player.position, 0.0f, controller.map());
    for (const DrillActorState& actor : state.actors) {
        // The player has its own path in syncPlayer under the same map key, so an actor with that
        // id must not claim the entry. A false ensureEntry just leaves the actor undrawn for this
        // frame.
        if (actor.id == playerID || !ensureEntry(actor.id, actor.kind, actor.size, controller)) {
            continue;
        }
        const auto found = entries_.find(actor.id);
        if (found == entries_.end()) {
            continue;
        }
        Entry& entry = found->second;
        // An actor back in the state during its death animation keeps its entity. Clearing the
        // selection stops the death track from carrying over, and since its position is already
        // initialised it slides from where it stood.
        if (entry.deathTick) {
            entry.deathTick.reset();
            entry.completionTick.reset();
            entry.selection.reset();
        }
        const bool moving =
            applyMovement(entry, ArenaTileMath::footprintCenter(actor.origin, actor.size, controller.map()), simTick);
        const std::int64_t whole = actorLayerWholeTick(simTick);
        // Turns at most once per whole tick, so the yaw holds steady between ticks. It follows
        // applyMovement because the angle is taken from the root's current position.
        if (entry.facingTick != whole) {
            entry.facingTick = whole;
            actorLayerFace(*entry.root, playerCenter);
        }
        ArenaActorPhase phase = ArenaActorAnimator::phase(actor, state, rules);
        // Walking replaces only Idle, so an attack that starts during a slide still shows its own
        // animation.
        if (moving && std::holds_alternative<ArenaActorPhase::Idle>(phase.value)) {
            phase = ArenaActorPhase::walking();
        }
        entry.selection = ArenaActorAnimator::selection(phase, entry.selection, entry.timings, simTick);
        applyFrame(entry, simTick);
    }
    syncPlayer(state, simTick, controller);
    // Runs after the loop above, which has cleared the death marks of returning actors; otherwise
    // one whose time was up would be removed although it is live again.
    advanceDyingActors(simTick, controller);
}

void ArenaActorLayer::setGearModelNames(std::vector<std::string> names) {
    // Order counts: the same names in another order are a different list and rebuild the gear. An
    // identical list costs only the comparison.
    if (names == gearModelNames_) {
        return;
    }
    gearModelNames_ = std::move(names);
    const auto player = entries_.find(std::string(playerID));
    if (player == entries_.end()) {
        return;
    }
    Entry& entry = player->second;
    // Gathered first so that the child list is not changed while it is being walked. The name
    // prefix spares the body, which hangs under the same pivot.
    std::vector<std::shared_ptr<ArenaEntity>> worn;
    for (const auto& child : entry.pivot->children()) {
        if (child->name().starts_with(gearPrefix)) {
            worn.push_back(child);
        }
    }
    for (const auto& piece : worn) {
        piece->removeFromParent();
    }
    // With no name marked as attached, the next update builds every piece of the new list,
    // including those that were worn before.
    entry.attachedGear.clear();
}

void ArenaActorLayer::bind(ArenaSceneController& controller) {
    const std::weak_ptr<const void> liveness = controller.liveness();
    // The address alone is not enough, since a new controller can be allocated where a destroyed
    // one stood. Neither owner ordering before the other means both weak pointers share one owner,
    // so it is the same living object.
    const bool same = boundController_ == &controller && !boundControllerLiveness_.expired() &&
                      !boundControllerLiveness_.owner_before(liveness) &&
                      !liveness.owner_before(boundControllerLiveness_);
    if (same) {
        return;
    }
    // The old pointer may be dereferenced only while its liveness token holds; after that only our
    // own entities are detached.
    const bool oldAlive = boundController_ != nullptr && !boundControllerLiveness_.expired();
    for (auto& [id, entry] : entries_) {
        if (oldAlive) {
            auto& registered = boundController_->actorEntities();
            const auto found = registered.find(id);
            if (found != registered.end()) {
                // Copied before the erase, which invalidates the iterator and drops the registry's
                // share of the entity.
                const std::shared_ptr<ArenaEntity> entity = found->second;
                registered.erase(found);
                if (entity) {
                    entity->removeFromParent();
                }
            }
        }
        entry.root->removeFromParent();
    }
    // Only the entities go. definitions_ and failedLoads_ stay, so the new controller's actors are
    // built from loaded models without asking again.
    entries_.clear();
    boundController_ = &controller;
    boundControllerLiveness_ = liveness;
}

void ArenaActorLayer::markDespawned(const std::set<std::string>& liveIDs, double simTick) {
    for (auto& [id, entry] : entries_) {
        // The player is not expected among the state's actors, and an actor already dying must
        // keep its first death tick or its animation would never finish.
        if (id == playerID || entry.deathTick || liveIDs.contains(id)) {
            continue;
        }
        entry.deathTick = simTick;
        // Without a death track the length stays 0, and advanceDyingActors removes the actor in
        // this same update.
        double length = 0;
        if (const std::vector<double>* death = entry.timings.durations("death")) {
            const std::vector<double> played = ArenaActorAnimator::playedFrameDurations(*death);
            length = std::accumulate(played.begin(), played.end(), 0.0);
        }
        // Frames of 1, 1 and 20 ticks lose the held last one and play for 2, so a death marked at
        // 10.5 completes at 12.5.
        entry.completionTick = simTick + length;
        entry.selection =
            ArenaActorAnimator::selection(ArenaActorPhase::dying(simTick), entry.selection, entry.timings, simTick);
    }
}

bool ArenaActorLayer::ensureEntry(const std::string& id, const std::string& kind, std::int64_t size,
                                  ArenaSceneController& controller) {
    // Kind and size matter only when the entry is created; an existing one is accepted by id
    // alone.
    if (entries_.contains(id)) {
        return true;
    }
    const auto mapped = modelNameByKind().find(kind);
    if (mapped == modelNameByKind().end()) {
        // Reached on every frame such an actor exists; report() lets the key through once.
        report("kind." + kind, "Arena actor kind '" + kind + "' has no exported model yet \u2014 it renders nothing.");
        return false;
    }
    const auto definition = definitions_.find(mapped->second);
    if (definition == definitions_.end()) {
        requestLoad(mapped->second);
        return false;
    }
    // Keeps the footprint at one tile or more, so the model scale cannot become zero or negative.
    const float footprint = static_cast<float>(std::max<std::int64_t>(size, 1));
    entries_.insert_or_assign(
        id, makeEntry(id, mapped->second, definition->second, footprint, false, kind == "healer", controller));
    return true;
}

ArenaActorLayer::Entry ArenaActorLayer::makeEntry(const std::string& id, const std::string& modelName,
                                                  const ArenaModelDefinition& definition, float footprint,
                                                  bool fitToWidth, bool pickable,
                                                  ArenaSceneController& controller) const {
    const ArenaBox bounds = definition.restMesh ? definition.restMesh->localBounds() : ArenaBox{};
    const glm::vec3 extents = bounds.extents();
    const float widest = std::max(extents.x, extents.z);
    const float fitted = fitToWidth ? 1.0f : footprint;
    // Scales the wider horizontal side to the footprint: a model 2.5 wide on 5 tiles gets scale 2.
    // A model without width keeps scale 1 instead of dividing by zero.
    const float scale = widest > actorLayerEpsilon ? fitted / widest : 1.0f;

    Entry entry;
    entry.modelName = modelName;
    entry.restMesh = definition.restMesh;
    entry.timings = ArenaTrackTimings::of(definition.animations);
    entry.body = ArenaEntity::make("body");
    entry.body->mesh = definition.restMesh;
    entry.body->material = definition.material;
    entry.pivot = ArenaEntity::make("model");
    entry.pivot->transform.scale = glm::vec3(scale);
    // Lifts the lowest point to the root's ground level: a minimum of -0.5 at scale 2 raises the
    // pivot by 1. Scale and lift sit on the pivot, so gear shares them while the root carries only
    // position and yaw.
    entry.pivot->setPosition({0.0f, -(bounds.min.y * scale), 0.0f});
    entry.pivot->addChild(entry.body);
    entry.root = ArenaEntity::make();
    entry.root->addChild(entry.pivot);
    if (pickable) {
        // The root is unscaled, so the model's height is scaled here by hand.
        entry.root->collisionBox = pickingCollision(footprint, scale * extents.y);
    }
    controller.registerActorEntity(id, entry.root);
    return entry;
}

// Slides the root towards the target and returns whether it is still short of it, which the
// callers use to choose the walking animation.
bool ArenaActorLayer::applyMovement(Entry& entry, glm::vec3 target, double simTick) {
    // The first placement goes straight to the target, so a new actor does not slide in from the
    // origin.
    if (!entry.positionInitialized) {
        entry.positionInitialized = true;
        entry.movementFrom = target;
        entry.movementTo = target;
        entry.movementStartTick = static_cast<double>(actorLayerWholeTick(simTick));
        entry.root->setPosition(target);
        return false;
    }
    if (glm::distance(entry.movementTo, target) > actorLayerEpsilon) {
        // Starts from the drawn position, not the previous tile, so a target that changes in
        // mid-slide causes no jump.
        entry.movementFrom = entry.root->position();
        entry.movementTo = target;
        // Counting from the whole tick ends the slide on the next tick boundary: a move first seen
        // at 12.3 starts at 12, is drawn at 0.3 of the way and arrives at 13.
        entry.movementStartTick = static_cast<double>(actorLayerWholeTick(simTick));
    }
    double t = simTick - entry.movementStartTick;
    // After one tick the clamp holds the actor on its target; a tick that is not finite also puts
    // it there.
    t = std::isfinite(t) ? std::clamp(t, 0.0, 1.0) : 1.0;
    entry.root->setPosition(entry.movementFrom + (entry.movementTo - entry.movementFrom) * static_cast<float>(t));
    return glm::distance(entry.root->position(), entry.movementTo) > actorLayerEpsilon;
}

void ArenaActorLayer::applyFrame(Entry& entry, double simTick) const {
    if (!entry.body->mesh) {
        return;
    }
    const auto definition = definitions_.find(entry.modelName);
    if (definition != definitions_.end() && entry.selection) {
        const ArenaAnimationTrack* track = definition->second.track(entry.selection->track);
        if (track != nullptr && !track->frames.empty()) {
            // Frames and durations are separate lists, so the index is capped to the last frame
            // that exists.
            const std::size_t k =
                std::min(ArenaFramePlayback::frameIndex(track->frameDurationsTicks,
                                                        simTick - entry.selection->startTick, entry.selection->mode),
                         track->frames.size() - 1);
            entry.body->mesh = track->frames[k].mesh;
            return;
        }
    }
    // Reached without a selection, or when the model lacks the selected track or the track has no
    // frames.
    entry.body->mesh = entry.restMesh;
}

void ArenaActorLayer::syncPlayer(const DrillState& state, double simTick, ArenaSceneController& controller) {
    const std::string id(playerID);
    auto found = entries_.find(id);
    if (found == entries_.end()) {
        const auto definition = definitions_.find(std::string(playerModelName));
        if (definition == definitions_.end()) {
            requestLoad(std::string(playerModelName));
            return;
        }
        found = entries_
                    .insert_or_assign(id, makeEntry(id, std::string(playerModelName), definition->second, 1.0f, true,
                                                    false, controller))
                    .first;
    }
    Entry& entry = found->second;
    // Repeated each frame because gear models finish loading at different times.
    attachGear(entry);
    const bool moving =
        applyMovement(entry, ArenaTileMath::tileCenter(state.player.position, 0.0f, controller.map()), simTick);
    const std::int64_t whole = actorLayerWholeTick(simTick);
    if (entry.facingTick != whole) {
        // A walking player looks where it is going; a standing one looks at the nearest attacker.
        const std::optional<glm::vec3> target =
            moving ? std::optional<glm::vec3>(entry.movementTo) : nearestAttackerCenter(state, controller.map());
        if (target) {
            // Recorded only after an actual turn, so with nobody to face the search repeats each
            // frame and an attacker appearing in mid-tick is faced at once.
            entry.facingTick = whole;
            actorLayerFace(*entry.root, *target);
        }
    }
    entry.selection = ArenaActorAnimator::selection(moving ? ArenaActorPhase::walking() : ArenaActorPhase::idle(),
                                                    entry.selection, entry.timings, simTick);
    applyFrame(entry, simTick);
}

void ArenaActorLayer::attachGear(Entry& entry) {
    for (const std::string& name : gearModelNames_) {
        if (entry.attachedGear.contains(name)) {
            continue;
        }
        const auto definition = definitions_.find(name);
        if (definition == definitions_.end()) {
            requestLoad(name);
            // A piece still loading, or one that failed, does not hold back the others.
            continue;
        }
        // Marked by name, so a name listed twice is worn once.
        entry.attachedGear.insert(name);
        auto piece = ArenaEntity::make(std::string(gearPrefix) + name);
        // Gear keeps this rest mesh, as applyFrame swaps only the body's.
        piece->mesh = definition->second.restMesh;
        piece->material = definition->second.material;
        entry.pivot->addChild(std::move(piece));
    }
}

std::optional<glm::vec3> ArenaActorLayer::nearestAttackerCenter(const DrillState& state, const ArenaMap& map) {
    const TilePoint player = state.player.position;
    // Tiles between a coordinate and an inclusive range, 0 inside it. For a range of 10 to 14, 7
    // gives 3, 12 gives 0 and 16 gives 2.
    const auto gap = [](std::int64_t value, std::int64_t low, std::int64_t high) -> std::int64_t {
        if (value < low) {
            return low - value;
        }
        return value > high ? value - high : 0;
    };
    const DrillActorState* nearest = nullptr;
    std::int64_t best = 0;
    for (const DrillActorState& actor : state.actors) {
        if (!actorLayerIsAttacker(actor.kind)) {
            continue;
        }
        const std::int64_t side = std::max<std::int64_t>(actor.size, 1);
        // The larger of the two axis gaps, so a diagonal step counts as one tile and large actors
        // are measured from their nearest edge.
        const std::int64_t distance = std::max(gap(player.x, actor.origin.x, actor.origin.x + side - 1),
                                               gap(player.y, actor.origin.y, actor.origin.y + side - 1));
        // Strictly less, so on equal distance the actor listed first wins.
        if (nearest == nullptr || distance < best) {
            nearest = &actor;
            best = distance;
        }
    }
    if (nearest == nullptr) {
        return std::nullopt;
    }
    return ArenaTileMath::footprintCenter(nearest->origin, nearest->size, map);
}

void ArenaActorLayer::advanceDyingActors(double simTick, ArenaSceneController& controller) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        Entry& entry = it->second;
        if (!entry.deathTick) {
            ++it;
            continue;
        }
        // Inclusive, so a death of length 0 ends on the tick it began.
        if (entry.completionTick && *entry.completionTick <= simTick) {
            auto& registered = controller.actorEntities();
            const auto found = registered.find(it->first);
            if (found != registered.end()) {
                const std::shared_ptr<ArenaEntity> entity = found->second;
                registered.erase(found);
                if (entity) {
                    entity->removeFromParent();
                }
            }
            entry.root->removeFromParent();
            // Erasing invalidates the iterator, so the loop continues from the one returned,
            // without a further increment.
            it = entries_.erase(it);
            continue;
        }
        // A dying actor is no longer in the state, so it gets only its frames here; its position
        // and yaw stay as they were.
        applyFrame(entry, simTick);
        ++it;
    }
}

void ArenaActorLayer::requestLoad(const std::string& name) {
    // Callers ask on every frame while a model is missing; these three sets limit each name to one
    // load in the layer's life.
    if (definitions_.contains(name) || pendingLoads_.contains(name) || failedLoads_.contains(name)) {
        return;
    }
    // Recorded before the load starts, because a load that finishes without suspending erases the
    // name in finishLoad at once.
    pendingLoads_.insert(name);
    runLoad(alive_, this, cache_, name);
}

// The name is taken by value so the coroutine owns it after the caller's string is gone. The raw
// layer pointer may be used only after the alive check.
detail::DetachedTask ArenaActorLayer::runLoad(std::weak_ptr<int> alive, ArenaActorLayer* layer, ArenaModelSource& cache,
                                              std::string name) {
    std::optional<ArenaModelDefinition> definition;
    std::string failure;
    // Whatever the source throws becomes a failure text, so it reaches finishLoad instead of
    // escaping the detached task.
    try {
        definition = co_await cache.model(name);
    } catch (const std::exception& error) {
        failure = error.what();
    } catch (...) {
        failure = "unknown error";
    }
    // Checked after the await, because the layer may have been destroyed while the load was
    // suspended.
    if (alive.expired()) {
        co_return;
    }
    layer->finishLoad(name, std::move(definition), failure);
}

void ArenaActorLayer::finishLoad(const std::string& name, std::optional<ArenaModelDefinition> definition,
                                 const std::string& failure) {
    pendingLoads_.erase(name);
    if (definition) {
        definitions_.insert_or_assign(name, std::move(*definition));
        return;
    }
    failedLoads_.insert(name);
    // The "load." and "kind." prefixes keep a model and a kind of the same name from silencing
    // each other's report.
    report("load." + name, "Arena model '" + name + "' is unavailable: " + failure);
}

void ArenaActorLayer::report(const std::string& key, const std::string& message) {
    // The insert fails for a known key, which keeps problems met on every frame from flooding the
    // log and growing diagnostics_.
    if (!reportedProblems_.insert(key).second) {
        return;
    }
    diagnostics_.push_back(message);
    AppLog::error(logCategory, message);
}

}  // namespace orvane
