#pragma once

#include <string>
#include <vector>

#include "foundation/Instant.h"
#include "records/goals/PlayerGoal.h"
#include "records/profiles/PlayerProfile.h"

namespace orvane {

// What the Today page decides itself: whose name it shows and which goals it celebrates.
class TodayPageContent {
public:
    TodayPageContent() = delete;

    // The active profile's trimmed RSN, else its name as stored; without an
    // active profile the model's RSN unchanged.
    static std::string profileName(const std::vector<PlayerProfile>& profiles, const std::string& modelRSN);
    // Goals completed less than 48 hours before `now` (never in the future), in the model's order.
    static std::vector<PlayerGoal> celebratedGoals(const std::vector<PlayerGoal>& goals, Instant now);
};

}  // namespace orvane
