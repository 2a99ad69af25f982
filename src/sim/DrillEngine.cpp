/*
 * Advances a combat drill by one tick, from player input through actor movement to attacks and
 * their damage. State passes through a fixed series of steps: cues and projectiles are entered as
 * scheduled hits, and those due on the current tick are graded last, against the player's position
 * and prayer by then. Random choices draw from the generator the caller passes in, so the order of
 * the steps and of the draws is part of the result. Once the player has died, the state no longer
 * changes.
 */
#include "sim/DrillEngine.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "sim/ArenaPathfinding.h"
#include "sim/DrillPrayerDrainTable.h"
#include "sim/DrillRunEnergyTable.h"
#include "sim/DrillScenarioDefinition.h"
#include "sim/DrillSolDodgeRules.h"
#include "sim/DrillSupplyTable.h"
#include "sim/JadAttackStyle.h"
#include "sim/JadPrayer.h"

namespace orvane::DrillEngine {

namespace {

constexpr std::string_view playerID = "player";

ArenaActor playerActor(const DrillState& state) {
    return ArenaActor::make(std::string(playerID), std::string(playerID), 1, state.player.position);
}

// The pointer refers into state.actors and becomes invalid when an actor is added.
const DrillActorState* firstActorOfKind(const DrillState& state, std::string_view kind) {
    for (const DrillActorState& actor : state.actors) {
        if (actor.kind == kind) {
            return &actor;
        }
    }
    return nullptr;
}

// ---- Player actions ----

void applyOverheadSwitch(DrillState& state, JadPrayer overhead, std::optional<std::int64_t> latencyMs,
                         bool countsTowardReview) {
    DrillPlayer& player = state.player;
    // Turning a prayer on takes at least one point; turning it off is possible at any time.
    if (overhead != JadPrayer::none && player.prayerPoints < 1) {
        return;
    }
    // Selecting the prayer already active is not a switch, so it records no latency.
    if (overhead == player.activeOverhead) {
        return;
    }
    player.activeOverhead = overhead;
    // The switch itself is already done here; the conditions below decide only whether its latency
    // is recorded.
    if (overhead == JadPrayer::none || !countsTowardReview || !latencyMs) {
        return;
    }
    // Input is applied before new cues begin, so the cues searched here were opened on earlier
    // ticks. A switch that protects against none of them leaves no latency.
    const bool answersOpenCue = std::any_of(state.activeCues.begin(), state.activeCues.end(),
                                            [&](const auto& cue) { return protectsAgainst(overhead, cue.second); });
    if (answersOpenCue) {
        state.review.switchLatenciesMs.push_back(*latencyMs);
    }
}

// Only a full two-tile step while running costs energy. Standing still, walking, or running the
// last single tile of a path recovers it instead.
void updateRunEnergy(DrillPlayer& player, std::int64_t actualMovementSteps) {
    if (player.isRunning && actualMovementSteps == 2) {
        player.runEnergy = std::max<std::int64_t>(
            0,
            player.runEnergy - DrillRunEnergyTable::drainPerRunningTick(player.agilityLevel, player.weightKilograms));
    } else {
        player.runEnergy =
            std::min<std::int64_t>(DrillPlayer::maximumRunEnergy,
                                   player.runEnergy + DrillRunEnergyTable::recoveryPerTick(player.agilityLevel));
    }
    // Running stays off after this, even when energy recovers, until the input toggles it again.
    if (player.runEnergy == 0) {
        player.isRunning = false;
    }
}

// Rebuilds the slots from the counts when another caller left them disagreeing.
void synchronizeInventorySlotsIfNeeded(DrillPlayer& player) {
    std::map<DrillSupply::Kind, std::int64_t> slotsPerKind;
    for (const auto& slot : player.inventorySlots) {
        if (slot) {
            ++slotsPerKind[slot->kind];
        }
    }
    std::map<DrillSupply::Kind, std::int64_t> unitsPerKind;
    for (const DrillSupply& supply : player.inventory) {
        // Entries without units are left out, so a kind with quantity 0 equals a kind that has no
        // slot.
        if (supply.quantity >= 1) {
            unitsPerKind[supply.kind] += supply.quantity;
        }
    }
    // Rebuilding only on a mismatch preserves the slot order and the part-used doses, which the
    // unit counts do not express.
    if (slotsPerKind != unitsPerKind) {
        player.inventorySlots = DrillPlayer::expandedInventorySlots(player.inventory);
    }
}

void applySupplyEffect(DrillSupply::Kind kind, DrillPlayer& player) {
    switch (kind) {
        case DrillSupply::Kind::shark:
            player.hp = std::min(player.maxHP, player.hp + DrillSupplyTable::sharkHeal());
            break;
        case DrillSupply::Kind::karambwan:
            player.hp = std::min(player.maxHP, player.hp + DrillSupplyTable::karambwanHeal());
            break;
        case DrillSupply::Kind::brew: {
            // A brew may lift hitpoints above the maximum by up to one heal; the
            // player is changed in place so nothing clamps the overheal away.
            const std::int64_t heal = DrillSupplyTable::brewHeal(player.maxHP);
            // With a maximum of 99 and a heal of 16, 90 hitpoints become 106, while 110 stop at
            // 115.
            player.hp = std::min(player.maxHP + heal, player.hp + heal);
            break;
        }
        case DrillSupply::Kind::restore:
            player.prayerPoints = std::min(
                player.maxPrayerPoints, player.prayerPoints + DrillSupplyTable::restorePrayer(player.maxPrayerPoints));
            break;
    }
}

void consumeSupply(DrillState& state, DrillSupply::Kind kind, std::optional<std::int64_t> requestedSlot) {
    DrillPlayer& player = state.player;
    // Checked before anything is touched, so a supply used too early costs nothing and does not
    // extend the delay.
    if (state.tick < player.supplyReadyTick) {
        return;
    }
    synchronizeInventorySlotsIfNeeded(player);
    auto& slots = player.inventorySlots;
    std::optional<std::size_t> slotIndex;
    // The requested slot is only a preference. When it is out of range, empty or holds another
    // kind, the first slot with the right kind is used.
    if (requestedSlot && *requestedSlot >= 0 && *requestedSlot < static_cast<std::int64_t>(slots.size())) {
        const auto& slot = slots[static_cast<std::size_t>(*requestedSlot)];
        if (slot && slot->kind == kind) {
            slotIndex = static_cast<std::size_t>(*requestedSlot);
        }
    }
    if (!slotIndex) {
        for (std::size_t index = 0; index < slots.size(); ++index) {
            if (slots[index] && slots[index]->kind == kind) {
                slotIndex = index;
                break;
            }
        }
    }
    if (!slotIndex) {
        return;
    }
    // The slots and the unit counts are two views of the same supplies, so a matching count entry
    // is needed before either is changed.
    const auto entry = std::find_if(player.inventory.begin(), player.inventory.end(), [&](const DrillSupply& supply) {
        return supply.kind == kind && supply.quantity >= 1;
    });
    if (entry == player.inventory.end()) {
        return;
    }
    auto& item = slots[*slotIndex];
    // An item with 3 doses goes to 2, then 1, and the third use empties the slot. The unit count
    // drops only then, so slots and counts still agree; an item without a dose count is used up at
    // once.
    if (!item->dosesRemaining || *item->dosesRemaining < 2) {
        item.reset();
        entry->quantity -= 1;
    } else {
        *item->dosesRemaining -= 1;
    }
    state.review.suppliesUsed += 1;
    applySupplyEffect(kind, player);
    // Used on tick 10 with a delay of 3, the next supply is accepted from tick 13 on.
    player.supplyReadyTick = state.tick + DrillSupplyTable::delayTicks(kind);
}

void applyInput(DrillState& state, const DrillInput& input, const ArenaMap& map) {
    DrillPlayer& player = state.player;
    if (input.overhead) {
        applyOverheadSwitch(state, *input.overhead, input.overheadSwitchLatencyMs, input.countsTowardReview);
    }
    if (input.moveTo) {
        // A new destination replaces whatever was left of the old path, starting from the position
        // before this tick's step.
        state.movePath = buildMovePath(player.position, *input.moveTo, map);
    }
    if (input.toggleRun) {
        // Toggling comes before the stride is chosen, so it counts for this tick's movement.
        // Without energy the toggle can only switch running off.
        player.isRunning = !player.isRunning && player.runEnergy > 0;
    }
    const std::size_t stride = player.isRunning && player.runEnergy > 0 ? 2 : 1;
    // A path of 5 tiles is run in steps of 2, 2 and 1; the limit keeps the last step inside the
    // path.
    const std::size_t steps = std::min(stride, state.movePath.size());
    for (std::size_t step = 0; step < steps; ++step) {
        player.position = state.movePath[step];
    }
    state.movePath.erase(state.movePath.begin(), state.movePath.begin() + static_cast<std::ptrdiff_t>(steps));
    // Takes the tiles really walked rather than the stride, because a shortened step does not
    // drain energy.
    updateRunEnergy(player, static_cast<std::int64_t>(steps));
    if (input.useSupply) {
        consumeSupply(state, *input.useSupply, input.useSupplySlot);
    }
    if (input.tagActorID) {
        // Tags add up in the set, which healer movement reads, while taggedActorID holds just the
        // latest one.
        state.taggedActorIDs.insert(*input.tagActorID);
        state.taggedActorID = input.tagActorID;
    }
}

void drainPrayer(DrillPlayer& player, const DrillRules& rules) {
    if (player.activeOverhead == JadPrayer::none || player.prayerPoints < 1) {
        return;
    }
    const std::int64_t resistance = DrillPrayerDrainTable::resistance(rules.prayerBonus);
    // The remainder carries over between ticks. At a resistance of 60 and an effect of 12, a point
    // is lost on every fifth tick.
    player.prayerDrainAccumulator += DrillPrayerDrainTable::drainEffect(player.activeOverhead);
    // Each pass takes a point, so the second condition ends the loop at zero whatever the
    // accumulator holds.
    while (player.prayerDrainAccumulator >= resistance && player.prayerPoints > 0) {
        player.prayerPoints -= 1;
        player.prayerDrainAccumulator -= resistance;
    }
    // This happens before hits are graded, so a prayer that runs out on a hit's landing tick no
    // longer answers it.
    if (player.prayerPoints == 0) {
        player.activeOverhead = JadPrayer::none;
    }
}

// ---- Actors ----

void moveActors(DrillState& state, const DrillRules& rules, const ArenaMap& map) {
    // The origin is copied before any healer moves, so all of them head for the same tile even if
    // the target is a healer too. If no actor has the id, untagged healers stay put.
    std::optional<TilePoint> targetOrigin;
    if (rules.healerPathToActorID) {
        for (const DrillActorState& actor : state.actors) {
            if (actor.id == *rules.healerPathToActorID) {
                targetOrigin = actor.origin;
                break;
            }
        }
    }
    for (DrillActorState& actor : state.actors) {
        if (actor.kind != "healer") {
            continue;
        }
        std::optional<TilePoint> destination = targetOrigin;
        // A tag overrides the path target and also works without one. The player has already moved
        // this tick, so the healer follows the new position.
        if (rules.healerTagRedirects && state.taggedActorIDs.contains(actor.id)) {
            destination = state.player.position;
        }
        if (destination) {
            actor.origin = ArenaPathfinding::stepToward(actor.asArenaActor(), *destination, map);
        }
    }
}

void moveShield(DrillState& state, const DrillRules& rules, const ArenaMap& map) {
    const auto shield = std::find_if(state.actors.begin(), state.actors.end(),
                                     [](const DrillActorState& actor) { return actor.kind == "shield"; });
    // The cadence is tested before the remainder is taken, which rules out a division by zero. A
    // cadence of 3 moves the shield on ticks 3, 6 and 9.
    if (shield == state.actors.end() || rules.shieldMoveCadenceTicks < 1 ||
        state.tick % rules.shieldMoveCadenceTicks != 0) {
        return;
    }
    const std::int64_t size = std::max<std::int64_t>(1, shield->size);
    // The last origin at which the whole shield fits: 17 for a size of 3 in an arena 20 wide.
    const std::int64_t maxX = std::max<std::int64_t>(0, rules.arenaWidth - size);
    std::int64_t x = shield->origin.x + state.shieldMoveDir;
    std::int64_t direction = state.shieldMoveDir;
    // Overstepping an edge costs one move. From 17 with a limit of 17, the shield stays at 17 and
    // turns, and its next move takes it to 16.
    if (x < 0) {
        x = 0;
        direction = 1;
    } else if (x > maxX) {
        x = maxX;
        direction = -1;
    }
    for (std::int64_t i = 0; i < size; ++i) {
        // A blocked tile in the row of the shield's origin turns it round without moving it.
        if (map.isBlocked({x + i, shield->origin.y})) {
            state.shieldMoveDir = -direction;
            return;
        }
    }
    state.shieldMoveDir = direction;
    shield->origin.x = x;
}

// From the due tick on this runs on every tick, and the check by id keeps healers already in the
// arena from being added again. It follows moveActors, so a new healer takes its first step on the
// next tick.
void spawnHealersIfDue(DrillState& state, const DrillRules& rules) {
    if (!rules.healerSpawnAtTick || state.tick < *rules.healerSpawnAtTick) {
        return;
    }
    std::set<std::string> present;
    for (const DrillActorState& actor : state.actors) {
        present.insert(actor.id);
    }
    for (const DrillActorState& healer : rules.pendingHealers) {
        if (!present.contains(healer.id)) {
            state.actors.push_back(healer);
        }
    }
}

void applyEnrageIfNeeded(DrillState& state, const DrillRules& rules) {
    // Enrage needs both rule values and a known boss hitpoint count; with one of them absent,
    // cycles stay as they are.
    if (!rules.enrageAtHP || !rules.enragedCycleTicks || !state.bossHP || *state.bossHP > *rules.enrageAtHP) {
        return;
    }
    for (DrillActorState& actor : state.actors) {
        if (actor.kind == "zuk") {
            // Only the cycle length changes; an attack already set in nextAttackTick keeps its
            // tick.
            actor.cycleTicks = *rules.enragedCycleTicks;
        }
    }
}

JadAttackStyle pickPrayerStyle(const DrillActorState& actor, SeededTickRandom& rng) {
    std::vector<JadAttackStyle> styles;
    for (const std::string& raw : actor.styles) {
        const auto style = jadAttackStyleFromRaw(raw);
        // Unknown names are dropped, and so is melee, which is decided by distance when the hit
        // lands rather than announced by a cue.
        if (style && *style != JadAttackStyle::melee) {
            styles.push_back(*style);
        }
    }
    if (styles.empty()) {
        styles = {JadAttackStyle::magic, JadAttackStyle::ranged};
    }
    // One number is drawn even when a single style is left, so the generator advances equally for
    // any list.
    return styles[static_cast<std::size_t>(rng.nextInt(static_cast<std::int64_t>(styles.size())))];
}

DrillSolTell pickSolTell(const DrillActorState& actor, SeededTickRandom& rng) {
    const bool spear = std::find(actor.styles.begin(), actor.styles.end(), "spear") != actor.styles.end();
    const bool shield = std::find(actor.styles.begin(), actor.styles.end(), "shield") != actor.styles.end();
    std::vector<DrillSolTell> tells;
    // Listing only "spear" gives the two spear tells and listing only "shield" the two shield
    // tells. Both names, or neither, give all four.
    if (spear || !shield) {
        tells.insert(tells.end(), {DrillSolTell::spear1, DrillSolTell::spear2});
    }
    if (shield || !spear) {
        tells.insert(tells.end(), {DrillSolTell::shield1, DrillSolTell::shield2});
    }
    return tells[static_cast<std::size_t>(rng.nextInt(static_cast<std::int64_t>(tells.size())))];
}

// Chooses what the attacker is about to do and stores it where later steps look: prayer styles by
// actor id, the Sol tell in its single field. Other kinds return before being listed as having
// started a cue.
void beginCue(DrillState& state, const DrillActorState& actor, SeededTickRandom& rng) {
    if (actor.kind == "jad" || actor.kind == "boss") {
        state.activeCues[actor.id] = pickPrayerStyle(actor, rng);
    } else if (actor.kind == "zuk") {
        state.activeCues[actor.id] = JadAttackStyle::magic;
    } else if (actor.kind == "sol") {
        state.activeSolTell = pickSolTell(actor, rng);
    } else {
        return;
    }
    state.cuesStartedThisTick.push_back(actor.id);
}

// Without a kind, any hit by this attacker on that tick counts, which is what keeps a projectile
// from being launched twice.
bool hasPendingHit(const DrillState& state, const std::string& attackerID, std::int64_t resolveTick,
                   std::optional<DrillHitKind> kind = std::nullopt) {
    return std::any_of(state.pendingHits.begin(), state.pendingHits.end(), [&](const ScheduledHit& hit) {
        return hit.attackerID == attackerID && hit.resolveTick == resolveTick && (!kind || hit.kind == *kind);
    });
}

void scheduleProjectile(DrillState& state, const DrillActorState& actor, std::int64_t impactTick,
                        SeededTickRandom& rng) {
    if (hasPendingHit(state, actor.id, impactTick)) {
        return;
    }
    JadAttackStyle style = JadAttackStyle::magic;
    DrillHitKind kind = DrillHitKind::prayer;
    if (actor.kind == "jad" || actor.kind == "boss") {
        const auto cue = state.activeCues.find(actor.id);
        // The announced style is reused so the projectile matches the cue the player saw. A new
        // one is drawn only when no cue is open for this actor.
        style = cue != state.activeCues.end() ? cue->second : pickPrayerStyle(actor, rng);
    } else if (actor.kind == "zuk") {
        // Where the player stands decides this hit, so its style plays no part in grading.
        kind = DrillHitKind::zukSafeLine;
    } else {
        return;
    }
    // Launched on tick 9 for an impact on tick 12, the hit carries 3 travel ticks.
    state.pendingHits.push_back(ScheduledHit{.resolveTick = std::max<std::int64_t>(0, impactTick),
                                             .travelTicks = std::max<std::int64_t>(0, impactTick - state.tick),
                                             .launchTick = state.tick,
                                             .attackerID = actor.id,
                                             .style = style,
                                             .maxHit = std::max<std::int64_t>(0, actor.maxHit),
                                             .kind = kind,
                                             .solTell = std::nullopt});
}

// The actor's own range wins when it is at least 1, otherwise the rules' range applies. If neither
// reaches 1 the result is absent and melee is off, even for overlapping footprints.
std::optional<std::int64_t> meleeRange(const DrillActorState& attacker, const DrillRules& rules) {
    const std::int64_t range = attacker.meleeRange >= 1 ? attacker.meleeRange : rules.meleeRange;
    return range >= 1 ? std::optional(range) : std::nullopt;
}

bool playerInMeleeRange(const DrillState& state, const DrillActorState& attacker, const DrillRules& rules) {
    const auto range = meleeRange(attacker, rules);
    return range && ArenaPathfinding::footprintEdgeDistance(attacker.asArenaActor(), playerActor(state)) <= *range;
}

// Changes the hit that lands on this tick in place, so the player takes one hit and not a
// projectile plus a melee blow. It has to run before the due hits are graded, and as melee the hit
// can no longer be prayed against.
void convertResolvingHitToMeleeIfAdjacent(DrillState& state, const DrillActorState& attacker, const DrillRules& rules) {
    if (!playerInMeleeRange(state, attacker, rules)) {
        return;
    }
    for (ScheduledHit& hit : state.pendingHits) {
        if (hit.attackerID == attacker.id && hit.resolveTick == state.tick && hit.kind == DrillHitKind::prayer) {
            hit.kind = DrillHitKind::melee;
            hit.style = JadAttackStyle::melee;
            hit.maxHit = std::max<std::int64_t>(0, attacker.maxHit);
            hit.travelTicks = 0;
        }
    }
}

void scheduleMeleeHitIfAdjacent(DrillState& state, const DrillActorState& attacker, const DrillRules& rules) {
    // The duplicate check asks for melee only, because the dodge hit of the same attack is
    // normally pending for this very tick and must not suppress the blow.
    if (attacker.maxHit < 1 || !playerInMeleeRange(state, attacker, rules) ||
        hasPendingHit(state, attacker.id, state.tick, DrillHitKind::melee)) {
        return;
    }
    state.pendingHits.push_back(ScheduledHit{.resolveTick = std::max<std::int64_t>(0, state.tick),
                                             .travelTicks = 0,
                                             .launchTick = state.tick,
                                             .attackerID = attacker.id,
                                             .style = JadAttackStyle::melee,
                                             .maxHit = attacker.maxHit,
                                             .kind = DrillHitKind::melee,
                                             .solTell = std::nullopt});
}

void finishAttackCycle(DrillState& state, std::size_t actorIndex, const DrillRules& rules) {
    const DrillActorState attacker = state.actors[actorIndex];
    if (attacker.kind == "jad" || attacker.kind == "boss") {
        convertResolvingHitToMeleeIfAdjacent(state, attacker, rules);
    } else if (attacker.kind == "sol") {
        scheduleMeleeHitIfAdjacent(state, attacker, rules);
    } else if (attacker.kind == "zuk" && state.bossHP) {
        // The drain comes before the enrage test below. From 500 with a drain of 30 and a
        // threshold of 480, the boss is at 470, so this attack already starts an enraged cycle.
        state.bossHP = std::max<std::int64_t>(0, *state.bossHP - rules.bossHPDrainPerAttack);
    }

    std::int64_t length = attacker.cycleTicks;
    // The tell is still set at this point because it is cleared only when the dodge hit is
    // resolved, later in the tick.
    if (attacker.kind == "sol" && state.activeSolTell) {
        const bool spear = *state.activeSolTell == DrillSolTell::spear1 || *state.activeSolTell == DrillSolTell::spear2;
        length = (spear ? rules.spearCycleTicks : rules.shieldCycleTicks).value_or(attacker.cycleTicks);
    } else if (attacker.kind == "zuk") {
        const bool enraged =
            state.bossHP && rules.enrageAtHP && rules.enragedCycleTicks && *state.bossHP <= *rules.enrageAtHP;
        length = enraged ? *rules.enragedCycleTicks : rules.normalCycleTicks.value_or(attacker.cycleTicks);
    }
    DrillActorState& actor = state.actors[actorIndex];
    actor.cycleTicks = length;
    // Cues and launches match their tick exactly, so the new length must exceed the lead and
    // travel times or they are missed. After an attack on tick 20, a length of 8 and a lead of 3
    // give a cue on tick 25 and the attack on tick 28.
    actor.nextAttackTick = state.tick + length;
    state.completedAttackCycles += 1;
    state.activeCues.erase(actor.id);
}

// Compares each attacker's next attack with the current tick. With the attack on tick 20, a lead
// of 5 and a travel time of 3, the cue starts on tick 15, the projectile on tick 17, and on tick
// 20 the cycle ends just before the hit is graded.
void scheduleAttacksAndCues(DrillState& state, const DrillRules& rules, SeededTickRandom& rng) {
    const std::size_t count = state.actors.size();
    for (std::size_t index = 0; index < count; ++index) {
        const DrillActorState actor = state.actors[index];
        if (!DrillScenarioDefinition::isAttackerKind(actor.kind) || !actor.nextAttackTick) {
            continue;
        }
        const std::int64_t attackTick = *actor.nextAttackTick;
        if (actor.kind == "sol") {
            // Sol has no projectile: tell and dodge hit are created together, aoeResponseTicks
            // ahead of the attack.
            if (state.tick == attackTick - rules.aoeResponseTicks) {
                beginCue(state, actor, rng);
                if (!state.activeSolTell) {
                    state.activeSolTell = pickSolTell(actor, rng);
                }
                // The hit keeps its own copy of the tell, so grading uses the tell it was created
                // with.
                if (!hasPendingHit(state, actor.id, attackTick, DrillHitKind::solDodge)) {
                    state.pendingHits.push_back(ScheduledHit{.resolveTick = std::max<std::int64_t>(0, attackTick),
                                                             .travelTicks = 0,
                                                             .launchTick = state.tick,
                                                             .attackerID = actor.id,
                                                             .style = JadAttackStyle::magic,
                                                             .maxHit = std::max<std::int64_t>(0, actor.maxHit),
                                                             .kind = DrillHitKind::solDodge,
                                                             .solTell = state.activeSolTell});
                }
            }
        } else {
            // The cue comes before the projectile because, when both fall on the same tick, the
            // projectile reads the style the cue has just stored.
            if (state.tick == attackTick - rules.cueLeadTicks) {
                beginCue(state, actor, rng);
            }
            if (state.tick == attackTick - rules.travelTicks) {
                scheduleProjectile(state, actor, attackTick, rng);
            }
        }
        // Has to come last: with a travel time of 0 the projectile is created on this same tick
        // and must exist before it can become melee, and ending the cycle erases the cue it reads.
        if (state.tick == attackTick) {
            finishAttackCycle(state, index, rules);
        }
    }
}

// ---- Hits ----

struct Grade {
    std::int64_t damage = 0;
    bool correct = false;
};

// Judges a hit by the player's state at impact, not at launch. An answered hit does no damage and
// draws no random number, so the player's answers also affect later draws.
Grade gradeHit(const ScheduledHit& hit, const DrillState& state, const DrillRules& rules, SeededTickRandom& rng) {
    bool answered = false;
    switch (hit.kind) {
        case DrillHitKind::prayer:
            answered = protectsAgainst(state.player.activeOverhead, hit.style);
            break;
        case DrillHitKind::zukSafeLine:
            // With no shield in the arena the hit cannot be answered.
            if (const DrillActorState* shield = firstActorOfKind(state, "shield")) {
                answered = isInsideZukSafeZone(state.player.position.x, *shield);
            }
            break;
        case DrillHitKind::solDodge:
            if (const DrillActorState* sol = firstActorOfKind(state, "sol")) {
                const DrillSolTell tell = hit.solTell.value_or(state.activeSolTell.value_or(DrillSolTell::spear1));
                answered = isOnSolDodgeTile(state.player.position, *sol, tell, rules);
            }
            break;
        // Melee has no answer, so it goes straight to the damage roll.
        case DrillHitKind::melee:
            break;
    }
    if (answered) {
        return {0, true};
    }
    // The generator's bound is exclusive, as the list picks above rely on, so adding 1 lets maxHit
    // itself be rolled.
    return {rng.nextInt(hit.maxHit + 1), false};
}

void resolveDueHits(DrillState& state, const DrillInput& input, const DrillRules& rules, SeededTickRandom& rng) {
    std::vector<ScheduledHit> due;
    std::vector<ScheduledHit> later;
    for (ScheduledHit& hit : state.pendingHits) {
        (hit.resolveTick == state.tick ? due : later).push_back(std::move(hit));
    }
    // Hits for other ticks are kept in their order; the due ones leave the schedule before
    // grading, so none is resolved twice.
    state.pendingHits = std::move(later);
    DrillReview& review = state.review;
    for (const ScheduledHit& hit : due) {
        const Grade grade = gradeHit(hit, state, rules, rng);
        const DrillReviewHit record{.tick = state.tick,
                                    .attackerID = hit.attackerID,
                                    .style = hit.style,
                                    .overhead = state.player.activeOverhead,
                                    .damage = std::max<std::int64_t>(0, grade.damage),
                                    .correct = grade.correct};
        // Recorded for warm-up hits as well, since this list reports the tick's impacts and not
        // the score.
        state.impactsThisTick.push_back(record);
        // Warm-up hits are not graded, but they hurt: the damage figure has
        // to add up to what the hitpoints orb lost.
        review.damageTaken += record.damage;
        if (input.countsTowardReview) {
            review.totalImpacts += 1;
            if (grade.correct) {
                review.correctImpacts += 1;
                review.currentStreak += 1;
                review.bestStreak = std::max(review.bestStreak, review.currentStreak);
            } else {
                review.currentStreak = 0;
            }
            review.hits.push_back(record);
        }
        // The tell ends with its dodge hit, whether or not it was answered.
        if (hit.kind == DrillHitKind::solDodge) {
            state.activeSolTell.reset();
        }
        state.player.hp -= grade.damage;
        // Death ends the loop, so other hits due on this tick are neither graded nor recorded.
        // Hitpoints are set to exactly 0, the value advance tests for.
        if (state.player.hp <= 0) {
            state.player.hp = 0;
            return;
        }
    }
}

}  // namespace

ArenaMap arenaMap(const DrillRules& rules) {
    // Copying into a set drops repeated blocked tiles.
    return ArenaMap::make(rules.arenaWidth, rules.arenaHeight,
                          std::set<TilePoint>(rules.blocked.begin(), rules.blocked.end()));
}

std::vector<TilePoint> buildMovePath(TilePoint from, TilePoint destination, const ArenaMap& map) {
    return ArenaPathfinding::buildArenaPath(ArenaActor::make(std::string(playerID), std::string(playerID), 1, from),
                                            destination, map);
}

bool isInsideZukSafeZone(std::int64_t playerX, const DrillActorState& shield) {
    // Both ends count: a shield of size 3 at x 5 covers 5 to 7. Only the column matters, not the
    // player's row.
    return shield.origin.x <= playerX && playerX <= shield.origin.x + shield.size - 1;
}

bool isOnSolDodgeTile(TilePoint player, const std::optional<DrillActorState>& sol, DrillSolTell tell,
                      const DrillRules& rules) {
    if (!sol) {
        return false;
    }
    // Rules without their own dodge settings fall back to the default ones.
    return rules.solDodge.value_or(DrillSolDodgeRules{}).isSafe(tell, *sol, player);
}

// Works on its own copy of the state and returns it; only the generator is changed for the caller.
// An ended drill returns at once, without a tick or a draw.
DrillState advance(DrillState state, const DrillInput& input, const DrillRules& rules, SeededTickRandom& rng) {
    if (state.review.ended) {
        return state;
    }
    state.tick += 1;
    // These two lists describe a single tick, so they are emptied before any step can add to them.
    state.cuesStartedThisTick.clear();
    state.impactsThisTick.clear();
    const ArenaMap map = arenaMap(rules);
    // The player acts first, so movement and prayer chosen on a tick already count against hits
    // landing on it. Healers and the shield then move before grading, which therefore sees the
    // shield's new place.
    applyInput(state, input, map);
    moveActors(state, rules, map);
    moveShield(state, rules, map);
    spawnHealersIfDue(state, rules);
    drainPrayer(state.player, rules);
    applyEnrageIfNeeded(state, rules);
    // Scheduling precedes resolving so that a hit created or turned into melee for this tick is
    // still graded on it.
    scheduleAttacksAndCues(state, rules, rng);
    resolveDueHits(state, input, rules, rng);
    if (state.player.hp == 0) {
        state.review.ended = true;
        state.review.deathTick = state.tick;
    }
    return state;
}

}  // namespace orvane::DrillEngine
