#pragma once

#include <string>

#include "foundation/Instant.h"

namespace orvane {

// One personal-best kill time of a boss.
struct PersonalBestRecord {
    std::string profileID;
    std::string bossSlug;
    double seconds = 0;
    Instant at;

    friend bool operator==(const PersonalBestRecord&, const PersonalBestRecord&) = default;
};

}  // namespace orvane
