/*
 * Turns one stored attempt into the strings, lists and visibility flags of its detail panel. The
 * functions keep no state between calls, so each result depends on the arguments alone and they
 * can be called in any order. Values that may be absent become fixed words or a dash here, which
 * spares the drawing side from testing them. The visibility flags are taken from the same record
 * fields that the text and list functions read, so a block and its contents follow from the same
 * data.
 */
#include "features/attempts/AttemptDetailContent.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <limits>
#include <map>

#include "records/facts/FactSource.h"

namespace orvane {

std::string AttemptDetailContent::headerDetail(const AttemptDetail& detail) {
    if (detail.attempt.factSource() == FactSource::manual) {
        return "Manual quick-entry";
    }
    return fmt::format("{} telemetry events", detail.events.size());
}

std::string AttemptDetailContent::durationLabel(std::int64_t seconds) {
    const std::int64_t minutes = seconds / 60;
    const std::int64_t remainder = seconds % 60;
    // Zero minutes must be caught before the remainder test: 0 has remainder 0 and would otherwise
    // read "0m" instead of "0s". Division truncates toward zero, so -75 gives -1 and -15 and
    // prints "Duration -1m -15s".
    if (seconds >= -59 && seconds <= 59) {
        return fmt::format("Duration {}s", remainder);
    }
    if (remainder == 0) {
        return fmt::format("Duration {}m", minutes);
    }
    return fmt::format("Duration {}m {}s", minutes, remainder);
}

std::string AttemptDetailContent::splitTimeLabel(std::optional<std::int64_t> elapsedMilliseconds) {
    if (!elapsedMilliseconds) {
        return "—";
    }
    // Dividing as a double keeps the tenths: 12340 ms gives 12.34 and prints "12.3s", where
    // integer division would print "12.0s".
    return fmt::format("{:.1f}s", static_cast<double>(*elapsedMilliseconds) / 1000.0);
}

std::vector<AttemptDetailContent::DamageTotal> AttemptDetailContent::damageTotals(
    const std::vector<AttemptDamage>& damage) {
    std::map<std::string, std::int64_t> sums;
    for (const auto& row : damage) {
        auto& sum = sums[row.source];
        std::int64_t next = 0;
        // A sum can only overflow when both operands have the same sign, so the sign of the amount
        // alone tells which limit was passed. The total is pinned there, though a later row of the
        // opposite sign still moves it back.
        if (__builtin_add_overflow(sum, row.amount, &next)) {
            next = row.amount > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
        }
        sum = next;
    }
    std::vector<DamageTotal> totals;
    totals.reserve(sums.size());
    for (auto& [source, total] : sums) {
        totals.push_back({source, total});
    }
    // The map already orders sources, so a stable sort keeps equal totals by source.
    std::stable_sort(totals.begin(), totals.end(),
                     [](const DamageTotal& a, const DamageTotal& b) { return a.total > b.total; });
    return totals;
}

std::string AttemptDetailContent::supplyName(const AttemptSupplyUse& supply) {
    if (supply.itemName) {
        return *supply.itemName;
    }
    if (supply.itemID) {
        return fmt::format("Item {}", *supply.itemID);
    }
    return "Unknown item";
}

std::string AttemptDetailContent::quantityLabel(std::int64_t quantity) { return fmt::format("×{}", quantity); }

std::string AttemptDetailContent::deathMomentHeading(std::size_t hitCount) {
    return fmt::format("Death moment · last {} hits", hitCount);
}

std::string AttemptDetailContent::prayerLine(const AttemptDeathHit& hit) {
    const std::string style = hit.attackStyle.value_or("unknown style");
    // The flag has three states, so its presence is tested before its value is read; an absent
    // flag must not be reported as a wrong prayer.
    if (!hit.correct) {
        return style + " · prayer state unavailable";
    }
    return style + " · " + hit.activePrayer.value_or("none") + " · " +
           (*hit.correct ? "correct prayer" : "wrong prayer");
}

std::vector<AttemptPrayerImpact> AttemptDetailContent::incorrectImpacts(
    const std::vector<AttemptPrayerImpact>& impacts) {
    std::vector<AttemptPrayerImpact> wrong;
    std::copy_if(impacts.begin(), impacts.end(), std::back_inserter(wrong),
                 [](const AttemptPrayerImpact& impact) { return !impact.correct; });
    return wrong;
}

std::string AttemptDetailContent::impactWaveLabel(const AttemptPrayerImpact& impact) {
    return impact.wave ? fmt::format("Wave {}", *impact.wave) : std::string("Wave —");
}

std::string AttemptDetailContent::impactPrayerLabel(const AttemptPrayerImpact& impact) {
    return impact.activePrayer.value_or("none") + " → " + impact.expectedPrayer.value_or("unknown");
}

AttemptDetailContent::Blocks AttemptDetailContent::blocks(const AttemptDetail& detail) {
    Blocks shown;
    // Presence decides here, not the value, so a recorded duration of zero still shows its block.
    shown.duration = detail.durationSeconds().has_value();
    shown.notes = detail.manualNotes().has_value();
    shown.splits = !detail.splits.empty();
    shown.damage = !detail.damage.empty();
    shown.supplies = !detail.supplies.empty();
    shown.deathMoment = !detail.deathHits.empty();
    // Uses the same test as incorrectImpacts(), so the block is shown exactly when that list has
    // entries, without copying them. An empty list gives false.
    shown.incorrectImpacts = std::any_of(detail.prayerImpacts.begin(), detail.prayerImpacts.end(),
                                         [](const AttemptPrayerImpact& impact) { return !impact.correct; });
    return shown;
}

}  // namespace orvane
