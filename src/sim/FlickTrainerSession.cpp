/*
 * Keeps the metronome going by booking one beat at a time: the constructor books tick 1, and a
 * step that meets a beat books the next. Click offsets gathered on the way feed the accuracy.
 */
#include "sim/FlickTrainerSession.h"

#include <algorithm>
#include <cstdlib>

namespace orvane {

FlickTrainerSession::FlickTrainerSession() { engine_.scheduleAt(FlickTrainerEvent::beat, 1); }

TickFrame<FlickTrainerEvent> FlickTrainerSession::step(std::optional<std::int64_t> clickOffsetMilliseconds) {
    auto frame = engine_.advance();
    const bool beat =
        std::find(frame.events.begin(), frame.events.end(), FlickTrainerEvent::beat) != frame.events.end();
    if (beat) {
        // A beat without a click adds no sample, so it leaves the accuracy unchanged.
        if (clickOffsetMilliseconds) {
            samples_.push_back(*clickOffsetMilliseconds);
        }
        engine_.scheduleAt(FlickTrainerEvent::beat, frame.tick + 1);
    }
    return frame;
}

double FlickTrainerSession::accuracy() const {
    if (samples_.empty()) {
        return 0.0;
    }
    // Both limits count: offsets of -100, 40 and 101 give 2 of 3.
    const auto accurate = std::count_if(samples_.begin(), samples_.end(),
                                        [](std::int64_t offset) { return std::abs(offset) <= accurateWindowMs; });
    return static_cast<double>(accurate) / static_cast<double>(samples_.size());
}

}  // namespace orvane
