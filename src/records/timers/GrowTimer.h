#pragma once

#include <string>

#include "foundation/Instant.h"

namespace orvane {

// One countdown of a profile (a herb run, a birdhouse run, any reminder).
struct GrowTimer {
    std::string id;
    std::string profileID;
    std::string kind;
    std::string label;
    Instant startedAt;
    Instant readyAt;
    bool isNotified = false;
    bool isDismissed = false;

    friend bool operator==(const GrowTimer&, const GrowTimer&) = default;
};

}  // namespace orvane
