#pragma once

#include <cstdint>
#include <vector>

#include "features/hiscores/HiscoreActivityChange.h"
#include "features/hiscores/HiscoreSkillChange.h"
#include "foundation/Instant.h"
#include "records/loot/PersonalBestRecord.h"

namespace orvane {

// One week of play as the week in review sums it up; the week-review share
// card carries it unchanged.
struct WeekInReviewSummary {
    // Monday 00:00 UTC.
    Instant weekStart;
    std::vector<HiscoreSkillChange> xpBySkill;
    std::vector<HiscoreActivityChange> kcChanges;
    std::vector<PersonalBestRecord> personalBests;
    std::int64_t lootValueGP = 0;
    std::int64_t deathCount = 0;
    std::int64_t deathValueLostGP = 0;
    std::int64_t activeGoalCount = 0;

    // Gains, personal bests, loot value or deaths; lost value and active
    // goals alone are nothing to review.
    bool hasContent() const {
        return !xpBySkill.empty() || !kcChanges.empty() || !personalBests.empty() || lootValueGP > 0 || deathCount > 0;
    }

    friend bool operator==(const WeekInReviewSummary&, const WeekInReviewSummary&) = default;
};

}  // namespace orvane
