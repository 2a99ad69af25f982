#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "records/attempts/AttemptDamage.h"
#include "records/attempts/AttemptDeathHit.h"
#include "records/attempts/AttemptEventRecord.h"
#include "records/attempts/AttemptPrayerImpact.h"
#include "records/attempts/AttemptSplit.h"
#include "records/attempts/AttemptSupplyUse.h"
#include "records/attempts/CombatAttempt.h"

namespace orvane {

// One attempt with all its recorded rows, in the order the store returns them.
struct AttemptDetail {
    CombatAttempt attempt;
    std::vector<AttemptEventRecord> events;
    std::vector<AttemptSplit> splits;
    std::vector<AttemptDamage> damage;
    std::vector<AttemptSupplyUse> supplies;
    std::vector<AttemptPrayerImpact> prayerImpacts;
    std::vector<AttemptDeathHit> deathHits;

    // The first non-blank "notes" of a hand-entered ("MANUAL") event, trimmed.
    std::optional<std::string> manualNotes() const;
    // End minus start, rounded half away from zero; absent while open or when negative.
    std::optional<std::int64_t> durationSeconds() const;

    friend bool operator==(const AttemptDetail&, const AttemptDetail&) = default;
};

}  // namespace orvane
