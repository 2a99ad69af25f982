#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "features/today/WeekInReviewSummary.h"
#include "foundation/Instant.h"
#include "records/hiscores/HiscoreSnapshot.h"
#include "records/loot/DeathRecord.h"
#include "records/loot/LootRecord.h"
#include "records/loot/PersonalBestRecord.h"

namespace orvane {

// The week in review's calendar and builder. Weeks run from Monday 00:00 UTC
// to the next Monday 00:00 UTC whatever the player's time zone.
class WeekInReview {
public:
    WeekInReview() = delete;

    static bool isMonday(Instant date);
    // Monday 00:00 UTC on or before the date.
    static Instant mondayWeekStart(Instant date);
    // That Monday's UTC day key ("yyyy-MM-dd"): the key a week's dismissal is stored under.
    static std::string weekKey(Instant date);

    // The week containing `now`: the newest snapshot against the newest one
    // taken at or before the week start (else the second newest), with the
    // loot, deaths and personal bests dated from the week start on. Nothing
    // with fewer than two snapshots or none taken this week. `snapshots`
    // newest first. Neither the weekday nor `hasContent` is checked here.
    static std::optional<WeekInReviewSummary> build(Instant now, const std::vector<HiscoreSnapshot>& snapshots,
                                                    const std::vector<LootRecord>& loot,
                                                    const std::vector<DeathRecord>& deaths,
                                                    const std::vector<PersonalBestRecord>& personalBests,
                                                    std::int64_t activeGoalCount);
};

}  // namespace orvane
