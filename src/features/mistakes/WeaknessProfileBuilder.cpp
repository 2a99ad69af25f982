/*
 * Builds a weakness profile by dividing mistakes by opportunities, separately for real fights and
 * drills. Attempts are first narrowed to the requested encounter, while drill results count
 * whatever the encounter. For each kind, the first world with enough opportunities, real fights
 * before drills, supplies the row's rate and trend. Kinds short of the gate go to the insufficient
 * list instead. Sums saturate, and the ranked rows are sorted at the end.
 */
#include "features/mistakes/WeaknessProfileBuilder.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "features/mistakes/RateRounding.h"

namespace orvane {

namespace {

// The attempts narrowed to one scope over a kept tally.
struct ScopedData {
    // The tally is held by reference and the attempts by pointer, so the caller's data must
    // outlive this object.
    const WeaknessTally& tally;
    std::vector<const AttemptDetail*> attempts;  // by start, then id
    std::unordered_set<std::string> attemptIDs;
    std::unordered_set<std::string> resultIDs;

    ScopedData(const WeaknessTally& counts, const std::vector<AttemptDetail>& allAttempts,
               const std::optional<std::string>& encounterSlug)
        : tally(counts) {
        for (const AttemptDetail& detail : allAttempts) {
            if (!encounterSlug || detail.attempt.encounterSlug == *encounterSlug) {
                attempts.push_back(&detail);
            }
        }
        // Time order matters because the trend keeps the latest sessions and compares older with
        // newer. The id settles equal start times, so the result does not depend on input order.
        std::stable_sort(attempts.begin(), attempts.end(), [](const AttemptDetail* a, const AttemptDetail* b) {
            if (a->attempt.startedAt != b->attempt.startedAt) {
                return a->attempt.startedAt < b->attempt.startedAt;
            }
            return a->attempt.id < b->attempt.id;
        });
        for (const AttemptDetail* detail : attempts) {
            attemptIDs.insert(detail->attempt.id);
        }
        for (const auto& drill : tally.drills()) {
            resultIDs.insert(drill.id);
        }
    }

    // The index covers records outside the scope too, so each record id is checked before its
    // events are added. A kind without events counts 0.
    static std::int64_t countInScope(const std::unordered_map<std::string, WeaknessTally::CountByRecord>& index,
                                     const std::string& kindID, const std::unordered_set<std::string>& scope) {
        const auto kind = index.find(kindID);
        if (kind == index.end()) {
            return 0;
        }
        std::int64_t count = 0;
        for (const auto& [recordID, events] : kind->second) {
            if (scope.contains(recordID)) {
                count += events;
            }
        }
        return count;
    }

    std::int64_t realEventCount(const std::string& kindID) const {
        return countInScope(tally.byAttempt(), kindID, attemptIDs);
    }
    std::int64_t drillEventCount(const std::string& kindID) const {
        return countInScope(tally.byResult(), kindID, resultIDs);
    }
};

// One (numerator, denominator) per attempt or result, in time order.
using WeaknessSessions = std::vector<std::pair<std::int64_t, std::int64_t>>;

// realOpportunityList must hold one entry per scoped attempt in the same order, since the two are
// paired by index.
WeaknessSessions weaknessSessions(const std::string& kindID, WeaknessWorld world, const ScopedData& scope,
                                  const std::vector<std::int64_t>& realOpportunityList) {
    WeaknessSessions sessions;
    if (world == WeaknessWorld::realFight) {
        for (std::size_t i = 0; i < scope.attempts.size(); ++i) {
            sessions.emplace_back(scope.tally.attemptEvents(kindID, scope.attempts[i]->attempt.id),
                                  realOpportunityList[i]);
        }
    } else {
        // Only "late-switch" has drill opportunities. Other kinds get a denominator of 0 here, and
        // computeTrend drops those sessions.
        const std::int64_t drillOpportunities = kindID == "late-switch" ? 1 : 0;
        for (const auto& drill : scope.tally.drills()) {
            sessions.emplace_back(scope.tally.drillEvents(kindID, drill.id), drillOpportunities * drill.latencyCount);
        }
    }
    return sessions;
}

std::optional<WeaknessTrend> computeTrend(const std::string& kindID, WeaknessWorld world, const ScopedData& scope,
                                          const std::vector<std::int64_t>& realOpportunityList, double threshold) {
    WeaknessSessions sessions;
    for (const auto& session : weaknessSessions(kindID, world, scope, realOpportunityList)) {
        // Sessions without an opportunity go before the cut to ten, so they cannot push out
        // sessions that say something about the rate.
        if (session.second >= 1) {
            sessions.push_back(session);
        }
    }
    if (sessions.size() > 10) {
        sessions.erase(sessions.begin(), sessions.end() - 10);
    }
    // Six sessions is the minimum, which leaves at least three on each side of the split.
    if (sessions.size() < 6) {
        return std::nullopt;
    }
    // With an odd count the recent half is the larger: 7 sessions split into 3 earlier and 4
    // recent.
    const auto middle = sessions.begin() + static_cast<std::ptrdiff_t>(sessions.size() / 2);
    const auto earlier = WeaknessProfileBuilder::pooledRate({sessions.begin(), middle});
    const auto recent = WeaknessProfileBuilder::pooledRate({middle, sessions.end()});
    if (!earlier || !recent) {
        return std::nullopt;
    }
    // Rounding removes floating-point noise before the strict comparisons. Going from 0.5 to 0.55
    // gives exactly 0.05, which is flat at a threshold of 0.05; the raw difference is slightly
    // larger and would count as worsening.
    const double delta = RateRounding::fourDecimals(*recent - *earlier);
    WeaknessTrendDirection direction = WeaknessTrendDirection::flat;
    if (delta > threshold) {
        direction = WeaknessTrendDirection::worsening;
    } else if (delta < -threshold) {
        direction = WeaknessTrendDirection::improving;
    }
    return WeaknessTrend{direction, *earlier, *recent, delta, static_cast<std::int64_t>(sessions.size()), world};
}

std::optional<WeaknessMeasurement> weaknessMeasurement(WeaknessWorld world, std::int64_t events,
                                                       std::int64_t denominator, MistakeSourceGrade grade) {
    // No opportunities means no measurement, which also keeps the division below away from zero.
    if (denominator < 1) {
        return std::nullopt;
    }
    // There can be more events than opportunities. Five events over 4 opportunities are held at 4
    // of 4, so the rate stays within 0 to 1.
    const std::int64_t numerator = std::clamp<std::int64_t>(events, 0, denominator);
    return WeaknessMeasurement{
        world, numerator, denominator,
        RateRounding::fourDecimals(static_cast<double>(numerator) / static_cast<double>(denominator)), grade};
}

std::int64_t saturatingWeaknessSum(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        // Addition overflows only when both values have the same sign, so the sign of b alone
        // tells which limit was crossed.
        return b > 0 ? INT64_MAX : INT64_MIN;
    }
    return sum;
}

}  // namespace

std::int64_t WeaknessProfileBuilder::realOpportunities(const std::string& kindID, const AttemptDetail& attempt) {
    return WeaknessTally().realOpportunities(kindID, attempt);
}

// A worsening row at 0.1 comes before a flat one at 0.6; the rate decides only between rows that
// agree on worsening. The id breaks ties, giving rows with distinct ids a fixed order.
bool WeaknessProfileBuilder::rankBefore(const WeaknessRow& a, const WeaknessRow& b) {
    const bool aWorse = a.trend && a.trend->direction == WeaknessTrendDirection::worsening;
    const bool bWorse = b.trend && b.trend->direction == WeaknessTrendDirection::worsening;
    if (aWorse != bWorse) {
        return aWorse;
    }
    if (a.rate != b.rate) {
        return a.rate > b.rate;
    }
    return a.kindID < b.kindID;
}

// Adds up the counts instead of averaging the rates, so large sessions weigh more: 1 of 1 and 0 of
// 9 give 0.1, not 0.5.
std::optional<double> WeaknessProfileBuilder::pooledRate(
    const std::vector<std::pair<std::int64_t, std::int64_t>>& sessions) {
    std::int64_t numerators = 0;
    std::int64_t denominators = 0;
    for (const auto& [numerator, denominator] : sessions) {
        // The cap applies per session, so extra events in one cannot fill up the opportunities of
        // another.
        numerators = saturatingWeaknessSum(numerators, std::min(numerator, denominator));
        denominators = saturatingWeaknessSum(denominators, denominator);
    }
    if (sessions.empty() || denominators < 1) {
        return std::nullopt;
    }
    return RateRounding::fourDecimals(static_cast<double>(numerators) / static_cast<double>(denominators));
}

WeaknessProfile WeaknessProfileBuilder::build(const std::vector<MistakeEvent>& events,
                                              const std::vector<AttemptDetail>& attempts,
                                              const std::vector<SimResult>& simResults,
                                              const std::vector<MistakeKindDef>& kinds,
                                              const std::optional<std::string>& encounterSlug) {
    // The temporary tally lives until the inner call returns, and the profile keeps no reference
    // to it.
    return build(WeaknessTally(events, simResults), attempts, kinds, encounterSlug);
}

WeaknessProfile WeaknessProfileBuilder::build(const WeaknessTally& tally, const std::vector<AttemptDetail>& attempts,
                                              const std::vector<MistakeKindDef>& kinds,
                                              const std::optional<std::string>& encounterSlug) {
    const ScopedData scope(tally, attempts, encounterSlug);
    WeaknessProfile profile;
    profile.encounterSlug = encounterSlug;

    std::unordered_set<std::string> seen;
    for (const MistakeKindDef& kind : kinds) {
        // If a kind id is repeated, its first definition wins and the rest are ignored, so a kind
        // cannot appear twice.
        if (!seen.insert(kind.id).second) {
            continue;
        }
        std::vector<std::int64_t> realOpportunityList;
        std::int64_t realDenominator = 0;
        for (const AttemptDetail* detail : scope.attempts) {
            // The counts are kept per attempt as well as summed, because computeTrend needs them
            // one by one in this order.
            realOpportunityList.push_back(tally.realOpportunities(kind.id, *detail));
            realDenominator = saturatingWeaknessSum(realDenominator, realOpportunityList.back());
        }
        std::int64_t drillDenominator = 0;
        // This is the same rule as in weaknessSessions. Change both together, or the drill rate
        // and the drill trend will rest on different opportunities.
        if (kind.id == "late-switch") {
            for (const auto& drill : tally.drills()) {
                drillDenominator = saturatingWeaknessSum(drillDenominator, drill.latencyCount);
            }
        }
        const std::int64_t realEvents = scope.realEventCount(kind.id);
        const std::int64_t drillEvents = scope.drillEventCount(kind.id);
        const auto real = weaknessMeasurement(WeaknessWorld::realFight, realEvents, realDenominator, kind.sourceGrade);
        const auto drill =
            weaknessMeasurement(WeaknessWorld::drill, drillEvents, drillDenominator, MistakeSourceGrade::synced);

        const std::int64_t gate = kind.intConstant("minOpportunities", 10);
        std::optional<WeaknessMeasurement> primary;
        // Real fights win whenever they reach the gate, even if drills have more. At a gate of 10,
        // 12 real and 40 drill opportunities use real fights, while 4 real and 15 drill use
        // drills. The two are never added together.
        if (realDenominator >= gate) {
            primary = real;
        } else if (drillDenominator >= gate) {
            primary = drill;
        }

        if (!primary) {
            const std::int64_t have = std::max(realDenominator, drillDenominator);
            // A kind with neither opportunities nor events appears in no list. One with events but
            // no opportunities is still listed, with have at 0.
            if (have >= 1 || saturatingWeaknessSum(realEvents, drillEvents) >= 1) {
                profile.insufficientSample.push_back({kind.id, kind.name, have, gate, encounterSlug});
            }
            continue;
        }

        const double threshold = kind.constant("trendDeltaThreshold").value_or(0.05);
        WeaknessRow row;
        row.kindID = kind.id;
        row.kindName = kind.name;
        row.description = kind.description;
        row.encounterSlug = encounterSlug;
        row.rate = primary->rate;
        row.numerator = primary->numerator;
        row.denominator = primary->denominator;
        row.primaryWorld = primary->world;
        row.primaryGrade = primary->grade;
        // The assumption explains an inferred grade only. A row based on drills is graded synced
        // and so carries none.
        if (row.primaryGrade == MistakeSourceGrade::inferred) {
            row.inferenceAssumption = kind.inferenceAssumption;
        }
        // Both measurements are kept for the row, whichever world was chosen; either may be empty.
        row.realFight = real;
        row.drill = drill;
        // The trend uses the world behind the row's rate. It covers at most the last ten sessions,
        // whereas the rate covers the whole scope.
        row.trend = computeTrend(kind.id, primary->world, scope, realOpportunityList, threshold);
        row.targetedDrillSlugs = kind.targetedDrillSlugs;
        profile.ranked.push_back(std::move(row));
    }

    std::stable_sort(profile.ranked.begin(), profile.ranked.end(), rankBefore);
    std::stable_sort(
        profile.insufficientSample.begin(), profile.insufficientSample.end(),
        [](const WeaknessInsufficientSample& a, const WeaknessInsufficientSample& b) { return a.kindID < b.kindID; });
    return profile;
}

}  // namespace orvane
