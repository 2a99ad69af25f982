#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "arena/scene/ArenaAnchorProjecting.h"
#include "arena/scene/ArenaAudioCues.h"
#include "arena/scene/ArenaFeedbackCursor.h"
#include "arena/scene/ArenaFeedbackDelta.h"
#include "arena/scene/ArenaOverlayEvents.h"
#include "foundation/Signal.h"
#include "sim/DrillPracticeSpeed.h"
#include "sim/DrillSessionModel.h"
#include "sim/DrillState.h"
#include "sim/JadPrayer.h"
#include "sim/MonotonicClock.h"

namespace orvane {

// Turns a running drill into the arena's 2D combat feedback once per frame:
// hitsplats, XP drops for graded prayer switches, the overhead prayer icon, the
// narration line and the cue sounds. Keeps live events pinned to the player as
// the camera moves and publishes `overlay` only when it changed. Main thread only.
class ArenaFeedbackBridge {
public:
    // Heights in world units over the player's tile.
    struct Heights {
        float torso = 0.7f;
        float overhead = 1.45f;
        float xp = 1.95f;
        friend bool operator==(const Heights&, const Heights&) = default;
    };
    static constexpr ArenaFeedbackTiming hitsplatTiming{0.0, 2.0, 1.0};
    static constexpr XPDropTiming xpDropTiming{3.0, 14.0};
    static constexpr ArenaFeedbackTiming narrationTiming{0.5, 5.0, 1.5};
    static constexpr std::int64_t xpPerSwitch = 4;
    static constexpr double slotSpacing = 0.035;
    static constexpr glm::dvec2 narrationAnchor{0.5, 0.12};
    // The overlay lifts the prayer icon this far above its pin, in native pixels.
    static constexpr double overheadLiftNativePixels = 10.0;

    ArenaFeedbackBridge() = default;
    ArenaFeedbackBridge(const ArenaFeedbackBridge&) = delete;
    ArenaFeedbackBridge& operator=(const ArenaFeedbackBridge&) = delete;

    // Emitted with the new value whenever `overlay` changes.
    Signal<ArenaOverlayEvents> overlayChanged;
    const ArenaOverlayEvents& overlay() const { return overlay_; }

    // None means silence.
    const ArenaAudioCues* audio() const { return audio_.get(); }
    void setAudio(std::unique_ptr<ArenaAudioCues> audio) { audio_ = std::move(audio); }

    // Forgets everything shown; the sequences, anchors and audio stay, and the
    // current status is narrated again by the next update.
    void reset();
    // The prayer icon prefers a prayer asked for but not yet applied by a tick.
    void update(const DrillSessionModel& session, const ArenaAnchorProjecting& projector, MonotonicInstant now);
    // No overhead means the state's active one.
    void update(const DrillState& state, std::string_view statusMessage, DrillPracticeSpeed practiceSpeed,
                const ArenaAnchorProjecting& projector, std::optional<JadPrayer> overhead, MonotonicInstant now);

    static Heights playerHeights(const ArenaAnchorProjecting& projector);

private:
    void updateAnchors(const DrillState& state, const ArenaAnchorProjecting& projector, const Heights& heights);
    static std::optional<ArenaOverheadPin> overheadPin(JadPrayer prayer, TilePoint playerTile,
                                                       const ArenaAnchorProjecting& projector, const Heights& heights);
    void prune(MonotonicInstant now);
    void reanchorLiveEvents();
    void publish(std::optional<ArenaOverheadPin> pin);

    ArenaOverlayEvents overlay_;
    std::unique_ptr<ArenaAudioCues> audio_;
    ArenaFeedbackCursor cursor_;
    // Reused every frame, so a frame with nothing new allocates nothing.
    ArenaFeedbackDelta delta_;
    std::vector<ArenaHitsplatEvent> hitsplats_;
    std::vector<ArenaXPDropEvent> xpDrops_;
    std::optional<ArenaNarrationEvent> narration_;
    glm::dvec2 lastTorsoAnchor_{0.5, 0.5};
    glm::dvec2 lastXPAnchor_{0.5, 0.5};
    std::int64_t narrationSequence_ = 0;
    std::int64_t xpSequence_ = 0;
};

}  // namespace orvane
