#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "records/attempts/AttemptDamage.h"
#include "records/attempts/AttemptDeathHit.h"
#include "records/attempts/AttemptDetail.h"
#include "records/attempts/AttemptPrayerImpact.h"
#include "records/attempts/AttemptSupplyUse.h"

namespace orvane {

// Every text the attempt detail panel shows, computed from one stored
// attempt. Record texts pass through unchanged; the panel shows them as
// plain text.
class AttemptDetailContent {
public:
    struct DamageTotal {
        std::string source;
        std::int64_t total = 0;
        friend bool operator==(const DamageTotal&, const DamageTotal&) = default;
    };

    // "Manual quick-entry" for a hand-logged attempt, else "N telemetry events".
    static std::string headerDetail(const AttemptDetail& detail);
    // "Duration 45s", "Duration 3m", "Duration 3m 12s"; the remainder keeps
    // the sign of the seconds.
    static std::string durationLabel(std::int64_t seconds);
    // "12.3s" from milliseconds, "—" without a time.
    static std::string splitTimeLabel(std::optional<std::int64_t> elapsedMilliseconds);
    // Damage grouped by exact source and summed (saturating), largest first,
    // equal totals by source text so the list never reorders between draws.
    static std::vector<DamageTotal> damageTotals(const std::vector<AttemptDamage>& damage);
    // The item's name, else "Item <id>", else "Unknown item".
    static std::string supplyName(const AttemptSupplyUse& supply);
    static std::string quantityLabel(std::int64_t quantity);  // "×3"
    static std::string deathMomentHeading(std::size_t hitCount);
    // "<style> · prayer state unavailable" without a flag, else
    // "<style> · <active or none> · correct prayer|wrong prayer".
    static std::string prayerLine(const AttemptDeathHit& hit);
    // Whether the caption under a death hit is drawn as a warning.
    static bool prayerLineWarns(const AttemptDeathHit& hit) { return hit.correct == std::optional<bool>(false); }
    // The impacts taken under the wrong prayer, in stored order.
    static std::vector<AttemptPrayerImpact> incorrectImpacts(const std::vector<AttemptPrayerImpact>& impacts);
    static std::string impactWaveLabel(const AttemptPrayerImpact& impact);  // "Wave 12", "Wave —"
    // "<active or none> → <expected or unknown>".
    static std::string impactPrayerLabel(const AttemptPrayerImpact& impact);

    // Which blocks the panel shows, in its order; a divider goes before every
    // block after the splits that is shown.
    struct Blocks {
        bool duration = false;
        bool notes = false;
        bool splits = false;
        bool damage = false;
        bool supplies = false;
        bool deathMoment = false;
        bool incorrectImpacts = false;
    };
    static Blocks blocks(const AttemptDetail& detail);
};

}  // namespace orvane
