#pragma once

namespace orvane {

// The metronome's one event: a beat every tick.
enum class FlickTrainerEvent { beat };

}  // namespace orvane
