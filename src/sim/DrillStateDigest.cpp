/*
 * Turns a drill state into one fixed JSON text and hashes it, so two states can be compared by a
 * short string. Small helpers each render one nested value, canonicalJson assembles their output
 * into a single object, and sha256 dumps that object and hashes the text. The ordered JSON type
 * keeps keys in the order they are written here, so renaming, reordering or adding a key changes
 * the digest even when the state is the same.
 */
#include "sim/DrillStateDigest.h"

#include <set>

#include "foundation/Digest.h"
#include "foundation/Json.h"

namespace orvane::DrillStateDigest {

namespace {

using Json = nlohmann::ordered_json;

// Points become two-element arrays with x first: x 3 and y 7 give [3,7].
Json tile(TilePoint point) { return Json::array({point.x, point.y}); }

// An absent value stays in the output as null, so a bossHP of 0 and no bossHP give different text.
// Optional enums do not go through here: the library writes a plain enum as a number by default,
// so callers convert those with rawValue themselves.
template <typename T>
Json optional(const std::optional<T>& value) {
    return value ? Json(*value) : Json(nullptr);
}

Json actor(const DrillActorState& actor) {
    return {{"id", actor.id},
            {"kind", actor.kind},
            {"size", actor.size},
            {"origin", tile(actor.origin)},
            {"maxHit", actor.maxHit},
            {"nextAttackTick", optional(actor.nextAttackTick)},
            {"cycleTicks", actor.cycleTicks},
            {"styles", actor.styles},
            {"meleeRange", actor.meleeRange}};
}

Json reviewHit(const DrillReviewHit& hit) {
    return {{"tick", hit.tick},
            {"attackerID", hit.attackerID},
            {"style", rawValue(hit.style)},
            {"overhead", rawValue(hit.overhead)},
            {"damage", hit.damage},
            {"correct", hit.correct}};
}

Json player(const DrillPlayer& player) {
    Json inventory = Json::array();
    for (const DrillSupply& supply : player.inventory) {
        inventory.push_back({{"kind", rawValue(supply.kind)}, {"quantity", supply.quantity}});
    }
    Json slots = Json::array();
    // An empty slot is written as null rather than skipped, which keeps later slots at their own
    // index: a lone item in slot 1 gives null and then the item.
    for (const auto& slot : player.inventorySlots) {
        slots.push_back(slot ? Json{{"kind", rawValue(slot->kind)}, {"doses", optional(slot->dosesRemaining)}}
                             : Json(nullptr));
    }
    return {{"hp", player.hp},
            {"maxHP", player.maxHP},
            {"prayerPoints", player.prayerPoints},
            {"maxPrayerPoints", player.maxPrayerPoints},
            {"activeOverhead", rawValue(player.activeOverhead)},
            {"inventory", inventory},
            {"inventorySlots", slots},
            {"position", tile(player.position)},
            {"runEnergy", player.runEnergy},
            {"isRunning", player.isRunning},
            {"agilityLevel", player.agilityLevel},
            {"weightKilograms", player.weightKilograms},
            {"prayerDrainAccumulator", player.prayerDrainAccumulator},
            {"supplyReadyTick", player.supplyReadyTick}};
}

}  // namespace

nlohmann::ordered_json canonicalJson(const DrillState& state) {
    // Starting from Json::array() makes an empty list print as []; a default-constructed value
    // would print as null.
    Json actors = Json::array();
    for (const auto& each : state.actors) {
        actors.push_back(actor(each));
    }
    Json hits = Json::array();
    for (const ScheduledHit& hit : state.pendingHits) {
        hits.push_back({{"resolveTick", hit.resolveTick},
                        {"launchTick", hit.launchTick},
                        {"travelTicks", hit.travelTicks},
                        {"attackerID", hit.attackerID},
                        {"style", rawValue(hit.style)},
                        {"maxHit", hit.maxHit},
                        {"kind", rawValue(hit.kind)},
                        {"solTell", hit.solTell ? Json(rawValue(*hit.solTell)) : Json(nullptr)}});
    }
    Json reviewHits = Json::array();
    for (const auto& hit : state.review.hits) {
        reviewHits.push_back(reviewHit(hit));
    }
    Json impacts = Json::array();
    for (const auto& hit : state.impactsThisTick) {
        impacts.push_back(reviewHit(hit));
    }
    Json movePath = Json::array();
    for (const TilePoint& point : state.movePath) {
        movePath.push_back(tile(point));
    }
    Json cues = Json::object();
    // The source is a std::map, so attackers come out sorted by ID whatever order their cues began
    // in.
    for (const auto& [attackerID, style] : state.activeCues) {
        cues[attackerID] = rawValue(style);
    }
    const DrillReview& review = state.review;
    // Each field of DrillState is listed by hand. A field added there but not here would let two
    // differing states share a digest.
    return {{"tick", state.tick},
            {"player", player(state.player)},
            {"actors", actors},
            {"pendingHits", hits},
            {"review",
             {{"ended", review.ended},
              {"deathTick", optional(review.deathTick)},
              {"hits", reviewHits},
              {"switchLatenciesMs", review.switchLatenciesMs},
              {"bestStreak", review.bestStreak},
              {"currentStreak", review.currentStreak},
              {"damageTaken", review.damageTaken},
              {"suppliesUsed", review.suppliesUsed},
              {"correctImpacts", review.correctImpacts},
              {"totalImpacts", review.totalImpacts}}},
            {"taggedActorIDs", std::set<std::string>(state.taggedActorIDs.begin(), state.taggedActorIDs.end())},
            {"taggedActorID", optional(state.taggedActorID)},
            {"movePath", movePath},
            {"activeCues", cues},
            {"activeSolTell", state.activeSolTell ? Json(rawValue(*state.activeSolTell)) : Json(nullptr)},
            {"bossHP", optional(state.bossHP)},
            {"shieldMoveDir", state.shieldMoveDir},
            {"completedAttackCycles", state.completedAttackCycles},
            {"cuesStartedThisTick", state.cuesStartedThisTick},
            {"impactsThisTick", impacts}};
}

// dump() without arguments writes compact text with no whitespace between tokens, and throws if a
// string holds invalid UTF-8.
std::string sha256(const DrillState& state) { return sha256Hex(canonicalJson(state).dump()); }

}  // namespace orvane::DrillStateDigest
