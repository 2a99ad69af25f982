/*
 * Runs one drill attempt in real time: it queues the player's input, advances the engine tick by
 * tick and reports changes to observers. Input methods only fill pending fields, which
 * advanceOneTick hands to the engine together and clears, so a later choice within a tick replaces
 * an earlier one of the same sort. While playing, a chain of timer wakes drives the ticks, and a
 * generation number cuts off wakes from a loop that has been replaced. The latency tracker is
 * marked as cues start and read when an overhead is chosen, so reactions are timed at the key
 * press rather than at the tick.
 */
#include "sim/DrillSessionModel.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <set>
#include <utility>

#include "foundation/RandomUuid.h"
#include "foundation/UnicodeCase.h"
#include "sim/DrillEngine.h"
#include "sim/DrillScenarioSetup.h"

namespace orvane {

namespace {

constexpr const char* attemptEndedText = "That attempt ended — the review is below.";
constexpr const char* healersArrivedText = "Healers are in the arena.";
constexpr const char* prayerEmptyText = "Prayer is empty — the overhead dropped.";
constexpr const char* hitLandedText = "That one landed — keep going.";
constexpr const char* warmupOverText = "Warmup over — impacts count from here.";
constexpr const char* attackWindUpText = "It's winding up — watch the attack.";
constexpr const char* tellWindUpText = "It's winding up — watch your footing.";
constexpr const char* healerTaggedText = "Healer tagged — it's coming to you.";

std::string supplyName(DrillSupply::Kind kind) {
    switch (kind) {
        case DrillSupply::Kind::shark:
            return "Shark";
        case DrillSupply::Kind::karambwan:
            return "Karambwan";
        case DrillSupply::Kind::brew:
            return "Brew";
        case DrillSupply::Kind::restore:
            return "Restore";
    }
    return "Supply";
}

// An optional sign followed by digits only, as the key of a healer number.
std::optional<std::int64_t> decimalKey(const std::string& key) {
    // The sign is taken off by hand because from_chars does not accept a leading plus. "+5" gives
    // 5, while "-" and "5a" give nothing.
    std::string_view digits = key;
    bool negative = false;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // A run of digits too large for 64 bits ends here as absent.
    if (error != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

}  // namespace

// Stores a value and notifies only if it differs, with the store first so that observers read the
// new value. Field and value must have the same type T, which is why callers wrap values for
// optional fields in std::optional.
template <typename T>
void DrillSessionModel::assign(T& field, T value, Field name) {
    if (field == value) {
        return;
    }
    field = std::move(value);
    notify(name);
}

DrillSessionModel::DrillSessionModel(DrillScenarioDefinition scenario, std::uint64_t seed, std::int64_t hitpointsLevel,
                                     std::int64_t prayerLevel, std::int64_t prayerBonus, bool audioCuesEnabled,
                                     const MonotonicClock& clock, DrillTickTimer& timer, CueAudioSink& audio)
    : scenario_(std::move(scenario)), seed_(seed), rng_(seed), clock_(clock), timer_(timer), audio_(audio) {
    // The fields are set directly here, without notifications. The levels are not kept separately;
    // restart reads them back from the player's maxima.
    auto initial = DrillScenarioCatalog::makeInitialState(scenario_, hitpointsLevel, prayerLevel, prayerBonus);
    state_ = std::move(initial.state);
    rules_ = std::move(initial.rules);
    statusMessage_ = scenario_.summary;
    audioCuesEnabled_ = audioCuesEnabled;
}

// Only the wake-up is dropped: observers are not told about a model that is going away.
DrillSessionModel::~DrillSessionModel() { timer_.cancel(); }

// Stores the speed without touching a running loop; setPracticeSpeed is the call that also
// reschedules.
void DrillSessionModel::setPracticeSpeedValue(DrillPracticeSpeed speed) {
    assign(practiceSpeed_, speed, Field::practiceSpeed);
}
void DrillSessionModel::setStatusMessage(std::string message) {
    assign(statusMessage_, std::move(message), Field::statusMessage);
}
void DrillSessionModel::setAudioCuesEnabled(bool enabled) {
    assign(audioCuesEnabled_, enabled, Field::audioCuesEnabled);
}
void DrillSessionModel::setArenaOwnsAudioCues(bool owns) {
    assign(arenaOwnsAudioCues_, owns, Field::arenaOwnsAudioCues);
}

// ---- Lifecycle ----

void DrillSessionModel::play() {
    // An ended attempt can't be resumed, and a second call while playing must not start the
    // elapsed time or the loop afresh.
    if (state_.review.ended || isPlaying_) {
        return;
    }
    assign(isPlaying_, true, Field::isPlaying);
    const MonotonicInstant now = clock_.now();
    elapsedClock_.start(now);
    notify(Field::elapsedClock);
    // Restarts the tick's fraction at 0, since the new loop waits a full interval before its first
    // tick. Without it, time spent paused would count as progress in fractionalTick.
    assign(lastTickInstant_, std::optional(now), Field::lastTickInstant);
    restartClockLoop();
}

void DrillSessionModel::pause() {
    if (!isPlaying_) {
        return;
    }
    assign(isPlaying_, false, Field::isPlaying);
    elapsedClock_.pause(clock_.now());
    notify(Field::elapsedClock);
    // Also moves the generation on, so a pause from inside a tick stops the wake that is running
    // from scheduling another.
    cancelClockLoop();
}

// Puts the attempt back to its start and leaves it paused. Levels not given are taken from the
// current player's maxima, and the current prayer bonus is kept. Practice speed, audio settings,
// the chosen preset and the last overhead used survive.
void DrillSessionModel::restart(std::optional<std::int64_t> hitpointsLevel, std::optional<std::int64_t> prayerLevel) {
    pause();
    // Has to run before the state and rules are replaced, because the levels and the bonus are
    // read from them.
    auto initial =
        DrillScenarioCatalog::makeInitialState(scenario_, hitpointsLevel.value_or(state_.player.maxHP),
                                               prayerLevel.value_or(state_.player.maxPrayerPoints), rules_.prayerBonus);
    assign(state_, std::move(initial.state), Field::state);
    assign(rules_, std::move(initial.rules), Field::rules);
    // Seeding again with the same number makes the random sequence repeat from its beginning.
    rng_ = SeededTickRandom(seed_);
    notify(Field::rng);
    assign(latestLatencyMs_, std::optional<std::int64_t>(), Field::latestLatencyMs);
    clearPendingInput();
    assign(lastTickInstant_, std::optional<MonotonicInstant>(), Field::lastTickInstant);
    elapsedClock_.reset();
    notify(Field::elapsedClock);
    latencyTracker_.clearAll();
    notify(Field::latencyTracker);
    setStatusMessage(scenario_.summary);
}

void DrillSessionModel::setPracticeSpeed(DrillPracticeSpeed speed) {
    setPracticeSpeedValue(speed);
    // The running loop holds its old interval, so a new one is started, with a full tick at the
    // new speed before its first wake. While paused, play picks the speed up later.
    if (isPlaying_) {
        restartClockLoop();
    }
}

// Advances whether or not the clock is running, and leaves the loop's next deadline unchanged.
void DrillSessionModel::stepOnce() { advanceOneTick(); }

void DrillSessionModel::cancelClockLoop() {
    // Any callback already under way sees a different number and stops, even if the timer can no
    // longer cancel it.
    ++loopGeneration_;
    timer_.cancel();
    assign(clockTask_, false, Field::clockTask);
}

void DrillSessionModel::restartClockLoop() {
    cancelClockLoop();
    // The speed is read once: the loop keeps this cadence for its whole life.
    const MonotonicDuration interval = practiceSpeed_.tickDuration();
    assign(clockTask_, true, Field::clockTask);
    scheduleLoopWake(loopGeneration_, clock_.now() + interval, interval);
}

void DrillSessionModel::scheduleLoopWake(std::uint64_t generation, MonotonicInstant deadline,
                                         MonotonicDuration interval) {
    // At 600 ms a loop started at 0 aims for 600, 1200 and 1800, however late a wake comes. The
    // callback captures this, so the model must cancel the timer before it goes away, as its
    // destructor does.
    timer_.wakeAt(deadline, [this, generation, deadline, interval] {
        if (generation != loopGeneration_) {
            return;
        }
        // The generation is compared again after the tick because advancing can pause the model or
        // let an observer start another loop; scheduling then would leave two chains running.
        if (isPlaying_) {
            advanceOneTick();
        }
        // Each deadline is the previous one plus a tick, never the moment of
        // waking plus a tick, so late ticks run back to back and none is skipped.
        if (generation == loopGeneration_) {
            scheduleLoopWake(generation, deadline + interval, interval);
        }
    });
}

// ---- Tick ----

void DrillSessionModel::advanceOneTick() {
    // Covers a manual step after the end: the state stays as it is and the message is shown again.
    if (state_.review.ended) {
        pause();
        setStatusMessage(attemptEndedText);
        return;
    }
    // These values are taken before the step because the state is moved into the engine and
    // replaced. The messages and cue clearing below compare against them.
    const std::size_t healersBefore = healerActors().size();
    std::set<std::string> cuedBefore;
    for (const auto& [attackerID, style] : state_.activeCues) {
        cuedBefore.insert(attackerID);
    }
    const std::int64_t cyclesBefore = state_.completedAttackCycles;
    const std::int64_t warmupCycles = scenario_.warmupCycles;
    const std::int64_t prayerBefore = state_.player.prayerPoints;

    DrillInput input;
    input.overhead = pendingOverhead_;
    if (pendingOverheadLatencyMs_) {
        input.overheadSwitchLatencyMs = std::max<std::int64_t>(0, *pendingOverheadLatencyMs_);
    }
    input.moveTo = pendingMove_;
    input.useSupply = pendingSupply_;
    input.useSupplySlot = pendingSupplySlot_;
    input.toggleRun = pendingRunToggle_;
    input.tagActorID = pendingTag_;
    // Judged by the cycles finished before this step. With 2 warm-up cycles, the tick that
    // completes the second one still does not count, and the next one does.
    input.countsTowardReview = cyclesBefore >= warmupCycles;
    // Cleared before the step, so the input applies to one tick, and anything an observer queues
    // during the notifications below is kept for the next.
    clearPendingInput();

    // A step always moves the tick on, so the new state never equals the old one.
    state_ = DrillEngine::advance(std::move(state_), input, rules_, rng_);
    notify(Field::state);
    notify(Field::rng);
    // Uses the actual time of the tick rather than its deadline, so fractionalTick starts from 0
    // after a late wake.
    assign(lastTickInstant_, std::optional(clock_.now()), Field::lastTickInstant);

    bool trackerChanged = false;
    for (const std::string& attackerID : state_.cuesStartedThisTick) {
        latencyTracker_.markCue(attackerID, clock_.now());
        trackerChanged = true;
        // Read after the step, unlike the counting flag, so hints stop on the very tick that
        // finishes the warm-up.
        const bool inWarmup = state_.completedAttackCycles < warmupCycles;
        if (const auto cue = state_.activeCues.find(attackerID); cue != state_.activeCues.end()) {
            if (inWarmup) {
                setStatusMessage(attackWindUpText);
            }
            playCueAudio(cue->second);
        } else if (state_.activeSolTell && inWarmup) {
            setStatusMessage(tellWindUpText);
        }
    }
    // Drops instants of cues that were open before the step and are now gone. An attacker whose
    // cue is still active, including one that started anew, keeps the instant marked above.
    for (const std::string& attackerID : cuedBefore) {
        if (!state_.activeCues.contains(attackerID)) {
            latencyTracker_.clearCue(attackerID);
            trackerChanged = true;
        }
    }
    if (trackerChanged) {
        notify(Field::latencyTracker);
    }

    // An impact counts as landed when it was not answered correctly, whatever its damage.
    const bool landed = std::any_of(state_.impactsThisTick.begin(), state_.impactsThisTick.end(),
                                    [](const DrillReviewHit& hit) { return !hit.correct; });
    // One message at most comes from this chain, in order of priority: healers arriving, prayer
    // running out, a hit, the end of the warm-up. It replaces a wind-up hint set above.
    if (healersBefore == 0 && !healerActors().empty()) {
        // Shown on the first arrival, when the healer count goes from zero to some, and not when
        // more join.
        setStatusMessage(healersArrivedText);
    } else if (prayerBefore >= 1 && state_.player.prayerPoints == 0) {
        setStatusMessage(prayerEmptyText);
    } else if (landed) {
        setStatusMessage(hitLandedText);
    } else if (cyclesBefore < warmupCycles && state_.completedAttackCycles >= warmupCycles) {
        setStatusMessage(warmupOverText);
    }

    // Comes last so that the end message wins over the others. The pause also keeps the current
    // wake from scheduling the next tick.
    if (state_.review.ended) {
        pause();
        setStatusMessage(attemptEndedText);
    }
}

void DrillSessionModel::playCueAudio(JadAttackStyle style) {
    // When the arena has taken over the cues the model stays silent, so a cue is not sounded
    // twice.
    if (!audioCuesEnabled_ || arenaOwnsAudioCues_) {
        return;
    }
    audio_.playAlertSound(style == JadAttackStyle::magic ? "Glass" : "Pop");
}

void DrillSessionModel::clearPendingInput() {
    // Noted before the resets, so observers hear once if anything was queued and not at all
    // otherwise.
    const bool hadInput = pendingOverhead_ || pendingOverheadLatencyMs_ || pendingMove_ || pendingSupply_ ||
                          pendingSupplySlot_ || pendingRunToggle_ || pendingTag_;
    pendingOverhead_.reset();
    pendingOverheadLatencyMs_.reset();
    pendingMove_.reset();
    pendingSupply_.reset();
    pendingSupplySlot_.reset();
    pendingRunToggle_ = false;
    pendingTag_.reset();
    if (hadInput) {
        notify(Field::pendingInput);
    }
}

// ---- Read-outs ----

double DrillSessionModel::fractionalTick() const {
    // Gives a position between ticks for smooth drawing. At tick 10 and normal speed, 150 ms after
    // the last tick gives 10 + 150 / 600 = 10.25. When the next tick is late the value holds at
    // 11, and while paused it is the whole tick.
    const auto tick = static_cast<double>(state_.tick);
    if (!isPlaying_ || !lastTickInstant_) {
        return tick;
    }
    const double elapsed = std::chrono::duration<double>(clock_.now() - *lastTickInstant_).count();
    const double length = std::chrono::duration<double>(practiceSpeed_.tickDuration()).count();
    if (length <= 0) {
        return tick;
    }
    return tick + std::clamp(elapsed / length, 0.0, 1.0);
}

std::vector<ScheduledHit> DrillSessionModel::pendingProjectiles() const {
    std::vector<ScheduledHit> inFlight;
    for (const ScheduledHit& hit : state_.pendingHits) {
        // Keeps hits that resolve after the current tick and have a travel time. Melee is excluded
        // by hit kind and by style, since either one can mark it.
        if (hit.resolveTick > state_.tick && hit.travelTicks >= 1 && hit.kind != DrillHitKind::melee &&
            hit.style != JadAttackStyle::melee) {
            inFlight.push_back(hit);
        }
    }
    return inFlight;
}

std::vector<DrillActorState> DrillSessionModel::healerActors() const {
    std::vector<DrillActorState> healers;
    for (const DrillActorState& actor : state_.actors) {
        if (actor.kind == "healer") {
            healers.push_back(actor);
        }
    }
    return healers;
}

std::int64_t DrillSessionModel::elapsedMilliseconds() const { return elapsedClock_.elapsedMilliseconds(clock_.now()); }

JadPrayer DrillSessionModel::displayedOverhead() const {
    // A queued overhead is shown at once, before the tick that applies it.
    return pendingOverhead_.value_or(state_.player.activeOverhead);
}

// ---- Input ----

void DrillSessionModel::setOverhead(JadPrayer prayer) {
    // The press time is read once, so every cue checked below is measured against the same
    // instant.
    const MonotonicInstant now = clock_.now();
    std::optional<std::int64_t> latency;
    // Open cues are visited in attacker-id order, so among several cues of
    // one style the first id answers.
    for (const auto& [attackerID, style] : state_.activeCues) {
        // A cue of a matching style without a recorded instant gives no latency, and the search
        // goes on.
        if (protectsAgainst(prayer, style)) {
            latency = latencyTracker_.latencyMilliseconds(attackerID, now);
            if (latency) {
                break;
            }
        }
    }
    if (latency) {
        pendingOverheadLatencyMs_ = latency;
        assign(latestLatencyMs_, latency, Field::latestLatencyMs);
    } else {
        // The new choice answers no timed cue, so the latency of an earlier press in the same tick
        // must not be sent with it. The last measured latency stays on display.
        pendingOverheadLatencyMs_.reset();
    }
    pendingOverhead_ = prayer;
    notify(Field::pendingInput);
    // Switching off leaves the last overhead used unchanged, which is what lets toggleQuickPrayer
    // bring it back.
    switch (prayer) {
        case JadPrayer::magic:
            assign(lastOverheadUsed_, std::optional(prayer), Field::lastOverheadUsed);
            setStatusMessage("Protect from Magic up.");
            break;
        case JadPrayer::ranged:
            assign(lastOverheadUsed_, std::optional(prayer), Field::lastOverheadUsed);
            setStatusMessage("Protect from Missiles up.");
            break;
        case JadPrayer::none:
            setStatusMessage("Overhead off.");
            break;
    }
}

void DrillSessionModel::toggleQuickPrayer() {
    // Goes by the overhead of the last completed tick, not the queued one. If no overhead has been
    // used yet there is nothing to bring back, and the call does nothing.
    if (state_.player.activeOverhead != JadPrayer::none) {
        setOverhead(JadPrayer::none);
    } else if (lastOverheadUsed_) {
        setOverhead(*lastOverheadUsed_);
    }
}

void DrillSessionModel::useSupply(DrillSupply::Kind kind, std::optional<std::int64_t> slotIndex) {
    pendingSupply_ = kind;
    // Replaces the slot along with the kind, so a slot from an earlier click is not paired with a
    // supply chosen by key.
    pendingSupplySlot_ = slotIndex;
    notify(Field::pendingInput);
    setStatusMessage(supplyName(kind) + " queued.");
}

void DrillSessionModel::useSupply(std::int64_t slotIndex) {
    const auto& slots = state_.player.inventorySlots;
    // An index outside the grid, or an empty slot below, leaves any queued supply in place.
    if (slotIndex < 0 || slotIndex >= static_cast<std::int64_t>(slots.size())) {
        return;
    }
    if (const auto& item = slots[static_cast<std::size_t>(slotIndex)]) {
        useSupply(item->kind, slotIndex);
    }
}

void DrillSessionModel::tagActor(const std::string& id) {
    const bool isHealer = std::any_of(state_.actors.begin(), state_.actors.end(), [&](const DrillActorState& actor) {
        return actor.id == id && actor.kind == "healer";
    });
    // An unknown id or an actor of another kind is ignored, and an earlier tag stays queued.
    if (!isHealer) {
        return;
    }
    pendingTag_ = id;
    notify(Field::pendingInput);
    setStatusMessage(healerTaggedText);
}

void DrillSessionModel::tagHealer(std::int64_t number) {
    auto healers = healerActors();
    // Numbers follow the text order of the ids, so "h10" comes before "h2". Sorting gives a
    // numbering that does not depend on the order in the state.
    std::stable_sort(healers.begin(), healers.end(),
                     [](const DrillActorState& a, const DrillActorState& b) { return a.id < b.id; });
    // Numbers start at 1; one beyond the healers present does nothing.
    if (number >= 1 && number <= static_cast<std::int64_t>(healers.size())) {
        tagActor(healers[static_cast<std::size_t>(number - 1)].id);
    }
}

void DrillSessionModel::moveTo(TilePoint tile) {
    const ArenaMap& map = scenario_.map;
    // Valid tiles run from 0 to width - 1 and height - 1. A tile outside them or a blocked one is
    // ignored and keeps the earlier move.
    if (tile.x < 0 || tile.y < 0 || tile.x >= map.width || tile.y >= map.height || map.blocked.contains(tile)) {
        return;
    }
    pendingMove_ = tile;
    notify(Field::pendingInput);
}

void DrillSessionModel::toggleRun() {
    // Flips the request, so two presses within one tick cancel out.
    pendingRunToggle_ = !pendingRunToggle_;
    notify(Field::pendingInput);
}

// Returns whether the key was taken. The configurable prayer keys are tested first, without regard
// to case, so binding one to "q" or "5" hides the fixed use of that key. Among themselves they are
// tried as magic, ranged, off.
bool DrillSessionModel::handleKey(const std::string& key, const std::string& magicKey, const std::string& rangedKey,
                                  const std::string& offKey) {
    const std::string lowered = unicodeLowercased(key);
    if (unicodeLowercased(magicKey) == lowered) {
        setOverhead(JadPrayer::magic);
        return true;
    }
    if (unicodeLowercased(rangedKey) == lowered) {
        setOverhead(JadPrayer::ranged);
        return true;
    }
    if (unicodeLowercased(offKey) == lowered) {
        setOverhead(JadPrayer::none);
        return true;
    }
    // Keys 4 to 7 stand for healers 1 to 4. The key counts as handled even if that healer is not
    // present.
    if (const auto number = decimalKey(key); number && *number >= 4 && *number <= 7) {
        tagHealer(*number - 3);
        return true;
    }
    std::optional<DrillSupply::Kind> kind;
    if (lowered == "q") {
        kind = DrillSupply::Kind::shark;
    } else if (lowered == "w") {
        kind = DrillSupply::Kind::karambwan;
    } else if (lowered == "e") {
        kind = DrillSupply::Kind::brew;
    } else if (lowered == "r") {
        kind = DrillSupply::Kind::restore;
    }
    if (!kind) {
        return false;
    }
    // No slot is named here, in contrast to a click on an inventory item.
    useSupply(*kind, std::nullopt);
    return true;
}

void DrillSessionModel::selectLoadoutPreset(const std::string& id) {
    assign(selectedLoadoutPresetID_, id, Field::selectedLoadoutPresetID);
}

void DrillSessionModel::setPrayerBonus(std::int64_t bonus) {
    // Works on a copy, so observers are notified only if the bounded rules differ. A negative
    // bonus becomes 0, and the player's state is not rebuilt.
    DrillRules rules = rules_;
    rules.prayerBonus = bonus;
    assign(rules_, DrillRules::make(std::move(rules)), Field::rules);
}

// ---- Result ----

SimResult DrillSessionModel::makePersistedResult(const std::string& profileID) const {
    // With 2 warm-up cycles, leaving after 1 is recorded as warm-up and after 2 as graded; with
    // none it is graded from the start. Each call takes a new id and the current time, so calling
    // twice for one attempt gives two separate results.
    const std::string mode = state_.completedAttackCycles < scenario_.warmupCycles ? "warmup" : "graded";
    return SimResult::fromDrillReview(profileID, scenario_.slug, mode, seed_, elapsedMilliseconds(), state_.review,
                                      "{}", randomUuidText(), std::chrono::system_clock::now());
}

}  // namespace orvane
