#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "features/attempts/AttemptReadinessComponent.h"

namespace orvane {

// What finished attempts at one encounter say about readiness.
struct AttemptReadinessTelemetry {
    std::int64_t attemptCount = 0;
    double evidenceScore = 0;  // mean of the component scores, 0 to 1
    std::vector<AttemptReadinessComponent> components;

    friend bool operator==(const AttemptReadinessTelemetry&, const AttemptReadinessTelemetry&) = default;
};

}  // namespace orvane
