#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "features/attempts/AttemptAnalyzer.h"
#include "features/attempts/AttemptSplitCompareResult.h"

namespace orvane {

// The best run of an encounter against the latest one, section by section or wave by wave.
struct AttemptSplitCompare {
    using Durations = std::vector<std::pair<std::string, double>>;  // (label, seconds) in run order

    // Absent without attempts or without any deepest wave at the latest attempt's encounter.
    static std::optional<AttemptSplitCompareResult> compare(const std::vector<CombatAttempt>& attempts,
                                                            const std::vector<AttemptDetail>& details,
                                                            const AttemptAnalyzer::SectionsBySlug& encounterSections);
    static std::optional<CombatAttempt> latestAttempt(const std::vector<CombatAttempt>& attempts);
    // Deeper wave, then completed, then timed and faster, then later start, then greater id.
    static std::optional<CombatAttempt> bestAttempt(const std::vector<CombatAttempt>& attempts,
                                                    const AttemptAnalyzer::DetailsByID& detailByID);
    static std::optional<std::int64_t> personalBestWave(const std::vector<CombatAttempt>& attempts);
    // "45.3s" below a minute, "1:30" from a minute on, "—" when absent.
    static std::string formatSeconds(std::optional<double> seconds);
    // "same" below 0.05 s, else "+3.2s" or "−1.5s" (minus sign); "—" when absent.
    static std::string formatDelta(std::optional<double> delta);

    static std::optional<std::int64_t> totalElapsedMilliseconds(const std::vector<AttemptSplit>& splits);
    static Durations perWaveSplitDurations(const std::vector<AttemptSplit>& splits);
    static Durations sectionSplitDurations(const std::vector<AttemptSplit>& splits,
                                           const std::vector<EncounterWaveSection>& sections);
    static std::vector<std::string> orderedLabels(const Durations& best, const Durations& latest,
                                                  const std::vector<EncounterWaveSection>& sections);
};

}  // namespace orvane
