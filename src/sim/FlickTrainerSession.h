#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "sim/FlickTrainerEvent.h"
#include "sim/TickEngine.h"
#include "sim/TickFrame.h"

namespace orvane {

// The prayer-flick metronome: a beat every tick and the player's click offsets from it.
class FlickTrainerSession {
public:
    // A click within this many milliseconds of the beat, either side, is on time.
    static constexpr std::int64_t accurateWindowMs = 100;

    FlickTrainerSession();

    // One beat; a given offset is recorded with it.
    TickFrame<FlickTrainerEvent> step(std::optional<std::int64_t> clickOffsetMilliseconds);
    void record(std::int64_t clickOffsetMilliseconds) { samples_.push_back(clickOffsetMilliseconds); }

    const TickEngine<FlickTrainerEvent>& engine() const { return engine_; }
    const std::vector<std::int64_t>& samples() const { return samples_; }
    double accuracy() const;

    friend bool operator==(const FlickTrainerSession&, const FlickTrainerSession&) = default;

private:
    TickEngine<FlickTrainerEvent> engine_;
    std::vector<std::int64_t> samples_;
};

}  // namespace orvane
