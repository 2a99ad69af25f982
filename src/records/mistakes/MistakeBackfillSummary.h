#pragma once

#include <cstdint>

namespace orvane {

// What a mistake-event rebuild went through and wrote.
struct MistakeBackfillSummary {
    std::int64_t attemptsProcessed = 0;  // attempts whose detail was read and run through the detectors
    std::int64_t drillsProcessed = 0;    // practice results run through the drill detectors
    std::int64_t eventsUpserted = 0;     // events derived and written, repeats of an id included

    friend bool operator==(const MistakeBackfillSummary&, const MistakeBackfillSummary&) = default;
};

}  // namespace orvane
