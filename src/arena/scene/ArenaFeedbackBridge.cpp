/*
 * Turns each frame's drill state into timed overlay events. update() asks ArenaFeedbackDerivation
 * what is new since cursor_, refreshes the player's anchors, adds events, then prunes, re-anchors
 * and publishes, in that order. Live events stay in the bridge's own lists until their ticks run
 * out, while overlay_ holds what was last sent, and comparing the two decides whether to emit.
 * When projection fails, splats and XP drops keep the last good anchor, but the overhead pin
 * disappears.
 */
#include "arena/scene/ArenaFeedbackBridge.h"

#include <algorithm>
#include <chrono>
#include <string>

#include "arena/scene/ArenaFeedbackDerivation.h"

namespace orvane {

namespace {

constexpr std::string_view bridgePlayerID = "player";

// Each event brings the tick length it started with, so a later speed change does not stretch or
// cut it. At 0.6 seconds a tick, 14 ticks last 8.4 seconds, and reaching that moment exactly
// counts as expired.
bool bridgeExpired(MonotonicInstant start, MonotonicInstant now, double ticks, double secondsPerTick) {
    return std::chrono::duration<double>(now - start).count() >= ticks * secondsPerTick;
}

}  // namespace

void ArenaFeedbackBridge::reset() {
    cursor_ = ArenaFeedbackCursor{};
    hitsplats_.clear();
    xpDrops_.clear();
    narration_.reset();
    // Resetting an overlay that is already empty emits nothing.
    if (overlay_ != ArenaOverlayEvents{}) {
        overlay_ = ArenaOverlayEvents{};
        overlayChanged.emit(overlay_);
    }
}

void ArenaFeedbackBridge::update(const DrillSessionModel& session, const ArenaAnchorProjecting& projector,
                                 MonotonicInstant now) {
    update(session.state(), session.statusMessage(), session.practiceSpeed(), projector, session.displayedOverhead(),
           now);
}

void ArenaFeedbackBridge::update(const DrillState& state, std::string_view statusMessage,
                                 DrillPracticeSpeed practiceSpeed, const ArenaAnchorProjecting& projector,
                                 std::optional<JadPrayer> overhead, MonotonicInstant now) {
    double secondsPerTick = std::chrono::duration<double>(practiceSpeed.tickDuration()).count();
    // With a tick of no length, new events would expire in the prune at the end of this same
    // update.
    if (secondsPerTick <= 0.0) {
        secondsPerTick = 0.6;
    }
    ArenaFeedbackDerivation::delta(state, statusMessage, cursor_, delta_);
    // Kept for the next frame, which may show the same tick and must not report these changes
    // again.
    cursor_ = delta_.cursor;
    // Old events go before new ones are added, because a delta that reports a reset can still
    // carry narration and cues.
    if (delta_.didReset) {
        hitsplats_.clear();
        xpDrops_.clear();
        narration_.reset();
    }
    const Heights heights = playerHeights(projector);
    // Must run before the events below are made, since they copy the last anchors.
    updateAnchors(state, projector, heights);

    for (const ArenaImpactEvent& impact : delta_.impacts) {
        HitsplatModel model;
        // Damage below zero shows as 0 and takes the zero sprite. A hit whose attacker has no
        // known maximum falls through to the plain damage sprite.
        model.damage = std::max<std::int64_t>(impact.damage, 0);
        if (impact.damage < 1) {
            model.sprite = HitsplatSprite::zero;
        } else if (impact.attackerMaxHit && impact.damage >= *impact.attackerMaxHit) {
            model.sprite = HitsplatSprite::max;
        } else {
            model.sprite = HitsplatSprite::damage;
        }
        model.timing = hitsplatTiming;
        // Spreads the hits of one tick evenly around the torso: three slots get −0.035, 0 and
        // 0.035, and two get −0.0175 and 0.0175.
        const double offsetX =
            impact.slotCount > 1
                ? (static_cast<double>(impact.slot) - static_cast<double>(impact.slotCount - 1) / 2.0) * slotSpacing
                : 0.0;
        hitsplats_.push_back(ArenaHitsplatEvent{impact.id,
                                                model,
                                                impact.attackerID,
                                                impact.style,
                                                {lastTorsoAnchor_.x + offsetX, lastTorsoAnchor_.y},
                                                now,
                                                secondsPerTick,
                                                offsetX});
    }
    for (std::int64_t i = 0; i < delta_.gradedSwitches; ++i) {
        // The number goes into the event's id and is not restarted by a reset, so drops of an
        // earlier run do not share an id with new ones.
        ++xpSequence_;
        xpDrops_.push_back(ArenaXPDropEvent{"xp:" + std::to_string(xpSequence_), xpPerSwitch, ArenaTextColor::cyan,
                                            xpDropTiming, lastXPAnchor_, now, secondsPerTick});
    }
    if (delta_.narration) {
        ++narrationSequence_;
        // There is one narration at a time, so a new line replaces the old one even before it has
        // expired.
        narration_ = ArenaNarrationEvent{"narration:" + std::to_string(narrationSequence_),
                                         NarrationModel{*delta_.narration, narrationTiming}, narrationAnchor, now,
                                         secondsPerTick};
    }
    if (audio_) {
        for (const JadAttackStyle style : delta_.startedCues) {
            audio_->play(style);
        }
    }
    prune(now);
    reanchorLiveEvents();
    // An overhead given by the caller wins even when it is none, which hides the icon; only a
    // missing value falls back to the state's prayer.
    publish(overheadPin(overhead.value_or(state.player.activeOverhead), state.player.position, projector, heights));
}

ArenaFeedbackBridge::Heights ArenaFeedbackBridge::playerHeights(const ArenaAnchorProjecting& projector) {
    const auto box = projector.actorBounds(std::string(bridgePlayerID));
    // The negated test also catches NaN, so a missing, flat or broken box gives the default
    // heights.
    if (!box || !(box->min.y < box->max.y)) {
        return Heights{};
    }
    const float low = box->min.y;
    const float high = box->max.y;
    // A box from 0 to 2 puts the torso at 1.1, the overhead icon at 2.12 and the XP drops at 2.55.
    return Heights{low + (high - low) * 0.55f, high + 0.12f, high + 0.55f};
}

void ArenaFeedbackBridge::updateAnchors(const DrillState& state, const ArenaAnchorProjecting& projector,
                                        const Heights& heights) {
    // A failed projection keeps the earlier anchor, so live events hold their place instead of
    // jumping.
    if (const auto torso = projector.screenAnchor(projector.tileCenter(state.player.position, heights.torso))) {
        lastTorsoAnchor_ = *torso;
    }
    if (const auto xp = projector.screenAnchor(projector.tileCenter(state.player.position, heights.xp))) {
        lastXPAnchor_ = *xp;
    }
}

std::optional<ArenaOverheadPin> ArenaFeedbackBridge::overheadPin(JadPrayer prayer, TilePoint playerTile,
                                                                 const ArenaAnchorProjecting& projector,
                                                                 const Heights& heights) {
    if (prayer == JadPrayer::none) {
        return std::nullopt;
    }
    const auto anchor = projector.screenAnchor(projector.tileCenter(playerTile, heights.overhead));
    if (!anchor) {
        return std::nullopt;
    }
    return ArenaOverheadPin{prayer, *anchor};
}

void ArenaFeedbackBridge::prune(MonotonicInstant now) {
    std::erase_if(hitsplats_, [&](const ArenaHitsplatEvent& splat) {
        return bridgeExpired(splat.start, now, splat.model.timing.totalTicks(), splat.secondsPerTick);
    });
    std::erase_if(xpDrops_, [&](const ArenaXPDropEvent& drop) {
        return bridgeExpired(drop.start, now, drop.timing.lifetimeTicks, drop.secondsPerTick);
    });
    if (narration_ &&
        bridgeExpired(narration_->start, now, narration_->model.timing.totalTicks(), narration_->secondsPerTick)) {
        narration_.reset();
    }
}

void ArenaFeedbackBridge::reanchorLiveEvents() {
    for (ArenaHitsplatEvent& splat : hitsplats_) {
        // Rebuilt from the stored offset rather than moved by a difference, so a splat keeps its
        // slot and no error adds up over frames.
        splat.anchor = {lastTorsoAnchor_.x + splat.offsetX, lastTorsoAnchor_.y};
    }
    for (ArenaXPDropEvent& drop : xpDrops_) {
        drop.anchor = lastXPAnchor_;
    }
}

void ArenaFeedbackBridge::publish(std::optional<ArenaOverheadPin> pin) {
    // Compared in place, so an unchanged frame copies nothing.
    if (overlay_.hitsplats == hitsplats_ && overlay_.xpDrops == xpDrops_ && overlay_.overhead == pin &&
        overlay_.narration == narration_) {
        return;
    }
    // Copied, not moved, because the lists remain the bridge's working state for the next frame.
    overlay_.hitsplats = hitsplats_;
    overlay_.xpDrops = xpDrops_;
    overlay_.overhead = pin;
    overlay_.narration = narration_;
    overlayChanged.emit(overlay_);
}

}  // namespace orvane
