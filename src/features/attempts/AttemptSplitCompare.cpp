/*
 * Finds the latest attempt, ranks the attempts at the same encounter to find the best one, and
 * sets their times side by side. Split times are treated as running totals from the start of the
 * run, so durations come from subtracting neighbouring readings. Both runs are cut up the same
 * way, by section when the encounter has sections and by single split otherwise, and the resulting
 * labels join them into rows. Nothing is stored between calls. The best and latest attempt may be
 * the same one, in which case both columns agree.
 */
#include "features/attempts/AttemptSplitCompare.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_set>

#include "features/attempts/SectionElapsed.h"

namespace orvane {

namespace {

// An attempt without a detail and one whose splits carry no times both give no total, and the
// ranking treats them alike.
std::optional<std::int64_t> compareTotalOf(const CombatAttempt& attempt,
                                           const AttemptAnalyzer::DetailsByID& detailByID) {
    const auto found = detailByID.find(attempt.id);
    if (found == detailByID.end()) {
        return std::nullopt;
    }
    return AttemptSplitCompare::totalElapsedMilliseconds(found->second->splits);
}

// True when `a` ranks above `b` for the best run.
bool compareRanksAbove(const CombatAttempt& a, std::optional<std::int64_t> aTotal, const CombatAttempt& b,
                       std::optional<std::int64_t> bTotal) {
    // A missing wave counts as -1, which places it below an attempt that reached wave 0.
    const std::int64_t aWave = a.deepestWave.value_or(-1);
    const std::int64_t bWave = b.deepestWave.value_or(-1);
    if (aWave != bWave) {
        return aWave > bWave;
    }
    const bool aCompleted = a.outcome == AttemptOutcome::completed;
    const bool bCompleted = b.outcome == AttemptOutcome::completed;
    if (aCompleted != bCompleted) {
        return aCompleted;
    }
    // A timed run beats an untimed one. Past this test both totals are present or both are absent,
    // which is why checking `aTotal` alone is enough before reading the two values below.
    if (aTotal.has_value() != bTotal.has_value()) {
        return aTotal.has_value();
    }
    // Less time wins: at equal wave and outcome, 3500000 ms ranks above 3600000 ms.
    if (aTotal && *aTotal != *bTotal) {
        return *aTotal < *bTotal;
    }
    // The start time and then the id settle what is still equal, so the winner does not depend on
    // the order of the input.
    if (a.startedAt != b.startedAt) {
        return a.startedAt > b.startedAt;
    }
    return a.id > b.id;
}

// A label listed twice in one run: its first time counts.
std::optional<double> compareSecondsFor(const AttemptSplitCompare::Durations& durations, const std::string& label) {
    for (const auto& [name, seconds] : durations) {
        if (name == label) {
            return seconds;
        }
    }
    return std::nullopt;
}

bool compareHasLabel(const AttemptSplitCompare::Durations& durations, const std::string& label) {
    return compareSecondsFor(durations, label).has_value();
}

}  // namespace

std::optional<CombatAttempt> AttemptSplitCompare::latestAttempt(const std::vector<CombatAttempt>& attempts) {
    const CombatAttempt* latest = nullptr;
    for (const auto& attempt : attempts) {
        // Equal start times fall back to the greater id, compared as text, the same tie rule the
        // best-run ranking ends with.
        if (!latest || attempt.startedAt > latest->startedAt ||
            (attempt.startedAt == latest->startedAt && attempt.id > latest->id)) {
            latest = &attempt;
        }
    }
    if (!latest) {
        return std::nullopt;
    }
    return *latest;
}

std::optional<CombatAttempt> AttemptSplitCompare::bestAttempt(const std::vector<CombatAttempt>& attempts,
                                                              const AttemptAnalyzer::DetailsByID& detailByID) {
    const CombatAttempt* best = nullptr;
    std::optional<std::int64_t> bestTotal;
    for (const auto& attempt : attempts) {
        const auto total = compareTotalOf(attempt, detailByID);
        // The total is kept beside the pointer to spare a second lookup for the current leader.
        // Both must change together, or later attempts would be ranked against the wrong time.
        if (!best || compareRanksAbove(attempt, total, *best, bestTotal)) {
            best = &attempt;
            bestTotal = total;
        }
    }
    if (!best) {
        return std::nullopt;
    }
    return *best;
}

std::optional<std::int64_t> AttemptSplitCompare::personalBestWave(const std::vector<CombatAttempt>& attempts) {
    std::optional<std::int64_t> best;
    for (const auto& attempt : attempts) {
        if (attempt.deepestWave && (!best || *attempt.deepestWave > *best)) {
            best = attempt.deepestWave;
        }
    }
    return best;
}

std::optional<std::int64_t> AttemptSplitCompare::totalElapsedMilliseconds(const std::vector<AttemptSplit>& splits) {
    std::optional<std::int64_t> total;
    for (const auto& split : splits) {
        // The times are cumulative, so the total is the largest one and not the sum: 60000 and
        // 150000 give 150000. Taking the maximum also makes the order of the splits irrelevant.
        if (split.elapsedMilliseconds && (!total || *split.elapsedMilliseconds > *total)) {
            total = split.elapsedMilliseconds;
        }
    }
    return total;
}

AttemptSplitCompare::Durations AttemptSplitCompare::perWaveSplitDurations(const std::vector<AttemptSplit>& splits) {
    std::vector<const AttemptSplit*> ordered;
    ordered.reserve(splits.size());
    for (const auto& split : splits) {
        ordered.push_back(&split);
    }
    // Subtraction needs run order, which the stored order need not follow. Pointers are sorted to
    // avoid copying splits, and splits with equal ordinals stay in their given order.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const AttemptSplit* a, const AttemptSplit* b) { return a->ordinal < b->ordinal; });
    Durations durations;
    std::int64_t previous = 0;
    for (const AttemptSplit* split : ordered) {
        // A split without a time, or with one below the last accepted reading, is left out and
        // `previous` stays put. Its time then falls to the next accepted split: 30000, none, 90000
        // gives 30.0 s and 60.0 s. This also keeps durations from going negative.
        if (!split->elapsedMilliseconds || *split->elapsedMilliseconds < previous) {
            continue;
        }
        durations.emplace_back(split->label, static_cast<double>(*split->elapsedMilliseconds - previous) / 1000.0);
        previous = *split->elapsedMilliseconds;
    }
    return durations;
}

AttemptSplitCompare::Durations AttemptSplitCompare::sectionSplitDurations(
    const std::vector<AttemptSplit>& splits, const std::vector<EncounterWaveSection>& sections) {
    Durations durations;
    std::int64_t previous = 0;
    for (const auto& section : sections) {
        // A section counts as reached only if some split lies within it, so a run that ended
        // earlier gets no duration for the sections after that point.
        const bool reached = std::any_of(splits.begin(), splits.end(),
                                         [&](const AttemptSplit& split) { return section.contains(split.ordinal); });
        if (!reached) {
            continue;
        }
        const auto cumulative = elapsedThroughWave(splits, section.toWave);
        // `previous` is the end of the last section accepted. Readings of 600000 and 900000 give
        // 600 s and 300 s; a skipped section leaves `previous` alone, so the next accepted one
        // covers its time too. The sections must come in run order for this to hold.
        if (!cumulative || *cumulative < previous) {
            continue;
        }
        durations.emplace_back(section.label, static_cast<double>(*cumulative - previous) / 1000.0);
        previous = *cumulative;
    }
    return durations;
}

std::vector<std::string> AttemptSplitCompare::orderedLabels(const Durations& best, const Durations& latest,
                                                            const std::vector<EncounterWaveSection>& sections) {
    std::vector<std::string> labels;
    std::unordered_set<std::string> seen;
    const auto add = [&](const std::string& label) {
        if (seen.insert(label).second) {
            labels.push_back(label);
        }
    };
    // With sections, their own order sets the row order and the durations only decide which labels
    // appear. Without them, the best run's labels come first and those found only in the latest
    // run follow: "1", "2" and "1", "3" give "1", "2", "3".
    if (!sections.empty()) {
        for (const auto& section : sections) {
            if (compareHasLabel(best, section.label) || compareHasLabel(latest, section.label)) {
                add(section.label);
            }
        }
        return labels;
    }
    for (const auto& [label, seconds] : best) {
        add(label);
    }
    for (const auto& [label, seconds] : latest) {
        add(label);
    }
    return labels;
}

std::optional<AttemptSplitCompareResult> AttemptSplitCompare::compare(
    const std::vector<CombatAttempt>& attempts, const std::vector<AttemptDetail>& details,
    const AttemptAnalyzer::SectionsBySlug& encounterSections) {
    const auto latest = latestAttempt(attempts);
    if (!latest) {
        return std::nullopt;
    }
    // Usually every attempt given is of one encounter: then no copy is made.
    std::vector<CombatAttempt> otherEncounterCopy;
    // The latest attempt is chosen from the whole list, and its encounter then decides which
    // attempts compete for the best run, since waves of different encounters are not comparable.
    const bool oneEncounter = std::all_of(attempts.begin(), attempts.end(), [&](const CombatAttempt& attempt) {
        return attempt.encounterSlug == latest->encounterSlug;
    });
    if (!oneEncounter) {
        for (const auto& attempt : attempts) {
            if (attempt.encounterSlug == latest->encounterSlug) {
                otherEncounterCopy.push_back(attempt);
            }
        }
    }
    const auto& encounterAttempts = oneEncounter ? attempts : otherEncounterCopy;
    const auto detailByID = AttemptAnalyzer::indexDetails(details);
    // The list holds at least the latest attempt, so a best one exists and can be dereferenced
    // without a check.
    const auto best = bestAttempt(encounterAttempts, detailByID);
    // The ranking puts the deeper wave first, so the best run's own wave already is the personal
    // best; the search is a fallback for a best run without one.
    const auto pbWave = best->deepestWave ? best->deepestWave : personalBestWave(encounterAttempts);
    if (!pbWave) {
        return std::nullopt;
    }
    // A static empty vector lets `sections` stay a reference. A temporary in the conditional below
    // would copy the found sections on each call.
    static const std::vector<EncounterWaveSection> noSections;
    const auto found = encounterSections.find(latest->encounterSlug);
    const auto& sections = found != encounterSections.end() ? found->second : noSections;
    // One rule serves both runs, so their labels can be matched. A run without a detail gives no
    // durations, and its side of the rows stays absent.
    const auto durationsOf = [&](const CombatAttempt& attempt) {
        const auto detail = detailByID.find(attempt.id);
        if (detail == detailByID.end()) {
            return Durations{};
        }
        return sections.empty() ? perWaveSplitDurations(detail->second->splits)
                                : sectionSplitDurations(detail->second->splits, sections);
    };
    const Durations bestDurations = durationsOf(*best);
    const Durations latestDurations = durationsOf(*latest);

    AttemptSplitCompareResult result{.encounterSlug = latest->encounterSlug,
                                     .bestAttempt = *best,
                                     .latestAttempt = *latest,
                                     .personalBestWave = *pbWave,
                                     .rows = {}};
    // Each label comes from at least one of the runs; where the other run lacks it, that side has
    // no value rather than zero.
    for (const auto& label : orderedLabels(bestDurations, latestDurations, sections)) {
        result.rows.push_back({.label = label,
                               .bestSeconds = compareSecondsFor(bestDurations, label),
                               .latestSeconds = compareSecondsFor(latestDurations, label)});
    }
    return result;
}

std::string AttemptSplitCompare::formatSeconds(std::optional<double> seconds) {
    if (!seconds || std::isnan(*seconds)) {
        return "\u2014";
    }
    if (*seconds < 60) {
        return fmt::format("{:.1f}s", *seconds);
    }
    // Held below the 64-bit range so a wild figure cannot overflow the conversion.
    const double whole = std::min(std::round(*seconds), 9.2e18);
    const auto total = static_cast<std::int64_t>(whole);
    // Rounding to whole seconds happens before the split, so the seconds part cannot reach 60:
    // 119.6 becomes 120 and prints "2:00". Minutes are not carried into hours, so 3725 prints
    // "62:05".
    return fmt::format("{}:{:02}", total / 60, total % 60);
}

std::string AttemptSplitCompare::formatDelta(std::optional<double> delta) {
    if (!delta || std::isnan(*delta)) {
        return "\u2014";
    }
    const double magnitude = std::abs(*delta);
    // Smaller differences would print as 0.0 with a sign in front. The sign is written separately
    // from the magnitude so that a typographic minus can be used.
    if (magnitude < 0.05) {
        return "same";
    }
    return fmt::format("{}{:.1f}s", *delta > 0 ? "+" : "\u2212", magnitude);
}

}  // namespace orvane
