#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "events/EncounterWaveSection.h"
#include "features/attempts/AttemptDetailTally.h"
#include "features/attempts/AttemptReadinessTelemetry.h"
#include "features/attempts/AttemptTrendData.h"
#include "features/attempts/AttemptTrendSummary.h"
#include "records/attempts/AttemptDetail.h"

namespace orvane {

// The statistics of the attempts tool: pure functions of the attempts given.
// Attempts are taken in chronological order (start, then id as bytes) and
// numbered from 1 in that order; an attempt without a point keeps its number.
struct AttemptAnalyzer {
    using SectionsBySlug = std::map<std::string, std::vector<EncounterWaveSection>>;
    // Details by attempt id; the first detail of an id wins.
    using DetailsByID = std::unordered_map<std::string, const AttemptDetail*>;
    using TalliesByID = std::unordered_map<std::string, const AttemptDetailTally*>;

    static AttemptTrendSummary summarize(const std::vector<CombatAttempt>& attempts);
    static AttemptTrendData trends(const std::vector<CombatAttempt>& attempts,
                                   const std::vector<AttemptDetail>& details, const SectionsBySlug& encounterSections);
    // The same with each detail's tally already counted (`tallies[i]` of `details[i]`).
    static AttemptTrendData trends(const std::vector<CombatAttempt>& attempts,
                                   const std::vector<AttemptDetail>& details,
                                   const std::vector<AttemptDetailTally>& tallies,
                                   const SectionsBySlug& encounterSections);
    static AttemptDetailTally tally(const AttemptDetail& detail);
    static std::vector<AttemptDetailTally> tallies(const std::vector<AttemptDetail>& details);
    // Absent with fewer than 3 finished attempts.
    static std::optional<AttemptReadinessTelemetry> readinessTelemetry(const std::vector<CombatAttempt>& attempts,
                                                                       const std::vector<AttemptDetail>& details);
    // 0.5 for an unchanged rate, above for fewer supplies later; absent for
    // fewer than two values or an earlier half that averages 0 or less.
    static std::optional<double> efficiencyImprovementScore(const std::vector<double>& values);

    // Of a list sorted ascending; the two middle values of an even count are averaged.
    static std::optional<double> median(const std::vector<std::int64_t>& sortedValues);

    // The steps of `trends`, over attempts already in chronological order.
    static std::vector<AttemptWaveTrendPoint> waveTrend(const std::vector<CombatAttempt>& sorted);
    static std::string trendSentence(const std::vector<CombatAttempt>& sorted,
                                     const std::vector<AttemptWaveTrendPoint>& waves);
    static std::vector<AttemptDeathWaveBucket> deathHistogram(const std::vector<CombatAttempt>& sorted,
                                                              const SectionsBySlug& encounterSections);
    static std::vector<AttemptSplitTrendPoint> splitTrend(const std::vector<CombatAttempt>& sorted,
                                                          const DetailsByID& detailByID,
                                                          const SectionsBySlug& encounterSections);
    static std::vector<AttemptSplitTrendPoint> sectionSplitPoints(const std::vector<AttemptSplit>& splits,
                                                                  const std::vector<EncounterWaveSection>& sections,
                                                                  const std::string& attemptID, std::int64_t number);
    static std::vector<AttemptSplitTrendPoint> perWaveSplitPoints(const std::vector<AttemptSplit>& splits,
                                                                  const std::string& attemptID, std::int64_t number);
    static std::vector<AttemptEfficiencyPoint> supplyTrend(const std::vector<CombatAttempt>& sorted,
                                                           const TalliesByID& tallyByID);
    static std::vector<AttemptEfficiencyPoint> prayerTrend(const std::vector<CombatAttempt>& sorted,
                                                           const TalliesByID& tallyByID);
    static std::vector<AttemptPrayerStyleSummary> prayerStyleSummary(const std::vector<AttemptDetailTally>& tallies);

    // Shared with the split comparison.
    static std::vector<CombatAttempt> chronological(const std::vector<CombatAttempt>& attempts);
    static DetailsByID indexDetails(const std::vector<AttemptDetail>& details);
    // Supplies per wave of one detail: the quantity sum over max(wave, 1), or
    // the sum without a wave; absent without supply uses.
    static std::optional<double> suppliesPerWave(const CombatAttempt& attempt, const AttemptDetailTally& tally);
};

}  // namespace orvane
