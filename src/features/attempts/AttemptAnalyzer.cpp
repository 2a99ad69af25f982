/*
 * Turns lists of attempts and their details into medians, trend points, histograms, sentences and
 * scores. Each detail is first reduced to a tally of prayer impacts and supplies, which the
 * supply, prayer and readiness figures read instead of the raw events. The trend path sorts the
 * attempts once, indexes details and tallies by attempt id, then hands the sorted list to one step
 * per chart. Those steps take an attempt's number from its position, so they need that sorted
 * list. The indexes hold pointers into the caller's vectors, which must stay alive and unchanged
 * while the indexes are used.
 */
#include "features/attempts/AttemptAnalyzer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "features/attempts/SectionElapsed.h"
#include "features/sessions/ShareCardFormatting.h"

namespace orvane {

namespace {

// Telemetry numbers are unchecked: sums saturate instead of overflowing.
std::int64_t analyzerSaturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        // Addition can overflow only when both operands have the same sign, so the sign of b alone
        // tells which limit was passed.
        return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    }
    return sum;
}

// Limits a score to the range 0 to 1. The negated comparison also sends NaN to 0, since every
// ordered comparison with NaN is false.
double analyzerHeldToUnit(double value) {
    if (!(value > 0)) {
        return 0;
    }
    return value > 1 ? 1 : value;
}

std::string analyzerPlural(std::int64_t count, const char* one, const char* many) {
    return fmt::format("{} {}", count, count == 1 ? one : many);
}

// Makes a display label from a tally key by turning underscores into spaces and raising the first
// letter of each word, so "long_range" becomes "Long Range". The other letters stay as they are,
// which relies on the key being lower case already.
std::string analyzerStyleLabel(const std::string& key) {
    std::string label;
    bool wordStart = true;
    for (char c : key) {
        if (c == '_') {
            c = ' ';
        }
        if (c == ' ') {
            label += c;
            wordStart = true;
            continue;
        }
        // std::toupper takes an int that must fit an unsigned char, so a negative char must be
        // converted first. Bytes from 0x80 up belong to multi-byte characters in UTF-8 and pass
        // through unchanged.
        const auto byte = static_cast<unsigned char>(c);
        label += static_cast<char>(wordStart && byte < 0x80 ? std::toupper(byte) : c);
        wordStart = false;
    }
    return label;
}

std::string analyzerLower(const std::string& text) {
    std::string lower = text;
    for (char& c : lower) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            c = static_cast<char>(std::tolower(byte));
        }
    }
    return lower;
}

}  // namespace

// Reads the middle by position, so an unsorted list gives a wrong answer without any error. An
// empty list has no median; 3 and 4 give 3.5.
std::optional<double> AttemptAnalyzer::median(const std::vector<std::int64_t>& sortedValues) {
    const auto count = sortedValues.size();
    if (count == 0) {
        return std::nullopt;
    }
    if (count % 2 == 1) {
        return static_cast<double>(sortedValues[count / 2]);
    }
    const std::int64_t low = sortedValues[count / 2 - 1];
    const std::int64_t high = sortedValues[count / 2];
    std::int64_t sum = 0;
    if (__builtin_add_overflow(low, high, &sum)) {
        // When the sum of the two middle values does not fit, each is halved as a double before
        // adding, which stays in range.
        return static_cast<double>(low) * 0.5 + static_cast<double>(high) * 0.5;
    }
    return static_cast<double>(sum) * 0.5;
}

std::vector<CombatAttempt> AttemptAnalyzer::chronological(const std::vector<CombatAttempt>& attempts) {
    // Sorting positions and copying once is far cheaper than moving the records around.
    std::vector<std::size_t> order(attempts.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    // Comparing ids after start times makes the order independent of the input order, except for
    // attempts equal in both, which the stable sort leaves as they came.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t left, std::size_t right) {
        const CombatAttempt& a = attempts[left];
        const CombatAttempt& b = attempts[right];
        if (a.startedAt != b.startedAt) {
            return a.startedAt < b.startedAt;
        }
        return a.id < b.id;
    });
    std::vector<CombatAttempt> sorted;
    sorted.reserve(attempts.size());
    for (const std::size_t index : order) {
        sorted.push_back(attempts[index]);
    }
    return sorted;
}

// Maps ids to addresses inside the given vector without copying a detail. try_emplace leaves an
// existing entry alone, which is what lets the first detail of an id win.
AttemptAnalyzer::DetailsByID AttemptAnalyzer::indexDetails(const std::vector<AttemptDetail>& details) {
    DetailsByID index;
    index.reserve(details.size());
    for (const auto& detail : details) {
        index.try_emplace(detail.attempt.id, &detail);
    }
    return index;
}

std::optional<double> AttemptAnalyzer::suppliesPerWave(const CombatAttempt& attempt, const AttemptDetailTally& tally) {
    // Without a recorded supply use there is no rate at all, which differs from a recorded total
    // of 0, whose rate is 0.
    if (!tally.suppliesUsed) {
        return std::nullopt;
    }
    const auto total = *tally.suppliesUsed;
    if (!attempt.deepestWave) {
        return static_cast<double>(total);
    }
    // The floor of 1 prevents a division by zero: 12 supplies give 1.5 at wave 8 and 12 at wave 0.
    return static_cast<double>(total) / static_cast<double>(std::max<std::int64_t>(*attempt.deepestWave, 1));
}

// Counts one detail in a single pass over its impacts and one over its supplies. Styles are
// grouped without regard to ASCII case and listed in the order they first appear; an impact
// without a style is counted under "unknown", together with any style spelled that way.
AttemptDetailTally AttemptAnalyzer::tally(const AttemptDetail& detail) {
    AttemptDetailTally tally;
    // A fight's impacts mostly repeat the style before them: the count found
    // for the last spelling is taken again without lowering it.
    const std::string* lastStyle = nullptr;
    std::size_t lastCount = 0;
    for (const auto& impact : detail.prayerImpacts) {
        const std::string* style = impact.attackStyle ? &*impact.attackStyle : nullptr;
        // The shortcut compares the raw spelling, so "Melee" followed by "melee" goes through the
        // search again and finds the same entry. A missing style never takes the shortcut, because
        // both pointers must be set.
        if (!(lastStyle && style && *style == *lastStyle)) {
            const std::string key = style ? analyzerLower(*style) : std::string("unknown");
            const auto found = std::find_if(tally.styles.begin(), tally.styles.end(),
                                            [&](const AttemptDetailTally::StyleCount& count) { return count.key == key; });
            // The position is taken before push_back, which may invalidate the iterator. When
            // nothing was found it equals the old size, and that is exactly the index of the entry
            // added next.
            lastCount = static_cast<std::size_t>(found - tally.styles.begin());
            if (found == tally.styles.end()) {
                tally.styles.push_back({.key = key, .correct = 0, .total = 0});
            }
            lastStyle = style;
        }
        // This reference is taken after the possible push_back, since growing the vector could
        // move its elements.
        auto& count = tally.styles[lastCount];
        ++count.total;
        ++tally.prayerTotal;
        if (impact.correct) {
            ++count.correct;
            ++tally.prayerCorrect;
        }
    }
    // suppliesUsed stays unset when no use was recorded, so suppliesPerWave can tell missing data
    // from a total of 0.
    if (!detail.supplies.empty()) {
        std::int64_t total = 0;
        for (const auto& use : detail.supplies) {
            total = analyzerSaturatingAdd(total, use.quantity);
        }
        tally.suppliesUsed = total;
    }
    return tally;
}

std::vector<AttemptDetailTally> AttemptAnalyzer::tallies(const std::vector<AttemptDetail>& details) {
    std::vector<AttemptDetailTally> counted;
    counted.reserve(details.size());
    for (const auto& detail : details) {
        counted.push_back(tally(detail));
    }
    return counted;
}

// Needs no particular order of attempts, as it only counts outcomes and sorts the recorded waves
// for itself. Attempts without a wave still count towards the attempt total and the completions.
AttemptTrendSummary AttemptAnalyzer::summarize(const std::vector<CombatAttempt>& attempts) {
    AttemptTrendSummary summary;
    if (attempts.empty()) {
        summary.sentence = "No attempts recorded yet.";
        return summary;
    }
    std::vector<std::int64_t> waves;
    for (const auto& attempt : attempts) {
        if (attempt.deepestWave) {
            waves.push_back(*attempt.deepestWave);
        }
        if (attempt.outcome == AttemptOutcome::completed) {
            ++summary.completionCount;
        }
    }
    std::sort(waves.begin(), waves.end());
    summary.attemptCount = static_cast<std::int64_t>(attempts.size());
    summary.medianWave = median(waves);
    if (!waves.empty()) {
        // The list is sorted ascending, so the last wave is the largest. bestWave is set in just
        // the cases where medianWave is, which is why the sentence below can dereference it after
        // testing only the median.
        summary.bestWave = waves.back();
    }
    const std::string wavePart =
        summary.medianWave
            ? fmt::format("median wave {}, best wave {}", ShareCardFormatting::attemptTrendMedian(*summary.medianWave),
                          *summary.bestWave)
            : std::string("wave depth not recorded");
    summary.sentence = fmt::format("{}: {}; {}.", analyzerPlural(summary.attemptCount, "attempt", "attempts"), wavePart,
                                   analyzerPlural(summary.completionCount, "completion", "completions"));
    return summary;
}

AttemptTrendData AttemptAnalyzer::trends(const std::vector<CombatAttempt>& attempts,
                                         const std::vector<AttemptDetail>& details,
                                         const SectionsBySlug& encounterSections) {
    return trends(attempts, details, tallies(details), encounterSections);
}

// Sorts and indexes once, then lets each step fill its own part of the result. The tallies must
// line up with the details by position, because a tally carries no attempt id of its own.
AttemptTrendData AttemptAnalyzer::trends(const std::vector<CombatAttempt>& attempts,
                                         const std::vector<AttemptDetail>& details,
                                         const std::vector<AttemptDetailTally>& tallies,
                                         const SectionsBySlug& encounterSections) {
    if (attempts.empty()) {
        return AttemptTrendData::empty();
    }
    const auto sorted = chronological(attempts);
    const auto detailByID = indexDetails(details);
    // As `indexDetails`: the first detail of an id wins.
    TalliesByID tallyByID;
    tallyByID.reserve(details.size());
    // Stops at the shorter of the two lists, so a detail without a tally is simply not indexed.
    for (std::size_t i = 0; i < details.size() && i < tallies.size(); ++i) {
        tallyByID.try_emplace(details[i].attempt.id, &tallies[i]);
    }
    AttemptTrendData data;
    data.waves = waveTrend(sorted);
    // Reads the points just stored in data.waves, so waveTrend has to run first.
    data.summarySentence = trendSentence(sorted, data.waves);
    data.deathWaves = deathHistogram(sorted, encounterSections);
    data.splits = splitTrend(sorted, detailByID, encounterSections);
    data.supplyEfficiency = supplyTrend(sorted, tallyByID);
    data.prayerAccuracy = prayerTrend(sorted, tallyByID);
    // Takes the whole tally list, not the id index, so each tally counts here, whether or not its
    // attempt is among those given.
    data.prayerByStyle = prayerStyleSummary(tallies);
    return data;
}

// Pairs each recorded wave with the median over a window of up to five attempts ending at that
// one. Waves 3, none, 5 and 8 give the fourth attempt the window 3, 5, 8 and a median of 5.
std::vector<AttemptWaveTrendPoint> AttemptAnalyzer::waveTrend(const std::vector<CombatAttempt>& sorted) {
    std::vector<AttemptWaveTrendPoint> points;
    std::vector<std::int64_t> window;
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        if (!sorted[i].deepestWave) {
            continue;
        }
        window.clear();
        // The window goes by attempt position, not by recorded waves, so gaps shrink it instead of
        // reaching further back. The test on i keeps the unsigned subtraction from wrapping in the
        // first four attempts.
        for (std::size_t j = i >= 4 ? i - 4 : 0; j <= i; ++j) {
            if (sorted[j].deepestWave) {
                window.push_back(*sorted[j].deepestWave);
            }
        }
        std::sort(window.begin(), window.end());
        // The window holds at least this attempt's own wave, so the median is present and can be
        // dereferenced.
        points.push_back({.id = sorted[i].id,
                          .attemptNumber = static_cast<std::int64_t>(i + 1),
                          .wave = *sorted[i].deepestWave,
                          .rollingMedian = *median(window)});
    }
    return points;
}

// Names the best wave, then compares the median of the latest ten points with that of up to ten
// before them. With ten points or fewer there is nothing earlier, and the sentence states the
// recent median alone.
std::string AttemptAnalyzer::trendSentence(const std::vector<CombatAttempt>& sorted,
                                           const std::vector<AttemptWaveTrendPoint>& waves) {
    if (waves.empty()) {
        // "1 attempts" would read wrong; every other count keeps the plural.
        return fmt::format("{} recorded; wave depth is not available yet.",
                           analyzerPlural(static_cast<std::int64_t>(sorted.size()), "attempt", "attempts"));
    }
    const AttemptWaveTrendPoint* best = &waves.front();
    for (const auto& point : waves) {
        // The strict comparison keeps the earliest attempt when several reached the same best
        // wave.
        if (point.wave > best->wave) {
            best = &point;
        }
    }
    std::string sentence = fmt::format("Best: wave {} (attempt {}).", best->wave, best->attemptNumber);

    const std::size_t recentCount = std::min<std::size_t>(waves.size(), 10);
    // With 25 points, recentStart is 15 and previousStart is 5, giving two groups of ten. With 12
    // points they are 2 and 0, so the earlier group has only two.
    const std::size_t recentStart = waves.size() - recentCount;
    const std::size_t previousStart = recentStart >= 10 ? recentStart - 10 : 0;
    std::vector<std::int64_t> recent;
    std::vector<std::int64_t> previous;
    for (std::size_t i = previousStart; i < waves.size(); ++i) {
        (i < recentStart ? previous : recent).push_back(waves[i].wave);
    }
    std::sort(recent.begin(), recent.end());
    std::sort(previous.begin(), previous.end());
    const double recentMedian = *median(recent);
    // An empty earlier group yields no median, and that selects the other sentence. An earlier
    // group exists only beyond ten points, so recentCount is 10 here and the fixed plural fits.
    if (const auto previousMedian = median(previous)) {
        const double difference = recentMedian - *previousMedian;
        sentence += fmt::format(" Median {} {} waves over your last {} attempts.", difference >= 0 ? "up" : "down",
                                ShareCardFormatting::attemptTrendMedian(std::abs(difference)), recentCount);
    } else {
        sentence +=
            fmt::format(" Median wave {} across your last {}.", ShareCardFormatting::attemptTrendMedian(recentMedian),
                        analyzerPlural(static_cast<std::int64_t>(recentCount), "attempt", "attempts"));
    }
    return sentence;
}

// Groups death waves by the encounter's sections when those can apply to the whole list, and
// otherwise into bins of two waves. Deaths without a recorded wave are left out.
std::vector<AttemptDeathWaveBucket> AttemptAnalyzer::deathHistogram(const std::vector<CombatAttempt>& sorted,
                                                                    const SectionsBySlug& encounterSections) {
    std::vector<std::int64_t> deaths;
    for (const auto& attempt : sorted) {
        if (attempt.outcome == AttemptOutcome::death && attempt.deepestWave) {
            deaths.push_back(*attempt.deepestWave);
        }
    }
    if (deaths.empty()) {
        return {};
    }
    const std::string& slug = sorted.front().encounterSlug;
    // Sections belong to one encounter, so a list that mixes encounters uses the plain bins even
    // if each of them has sections. Reading the front is valid because a death was found, so the
    // list is not empty.
    const bool oneEncounter = std::all_of(sorted.begin(), sorted.end(),
                                          [&](const CombatAttempt& attempt) { return attempt.encounterSlug == slug; });
    std::vector<AttemptDeathWaveBucket> buckets;
    if (const auto found = encounterSections.find(slug);
        oneEncounter && found != encounterSections.end() && !found->second.empty()) {
        for (const auto& section : found->second) {
            const auto count =
                std::count_if(deaths.begin(), deaths.end(), [&](std::int64_t wave) { return section.contains(wave); });
            // Sections without deaths are left out, which keeps every bucket's count at 1 or more.
            // A death wave that no section contains appears in no bucket.
            if (count > 0) {
                buckets.push_back({.id = fmt::format("{}-{}", section.fromWave, section.toWave),
                                   .label = section.label,
                                   .lowerBound = section.fromWave,
                                   .upperBound = section.toWave,
                                   .count = static_cast<std::int64_t>(count)});
            }
        }
        return buckets;
    }
    // Bins come from the deaths themselves, so a huge telemetry wave costs nothing.
    std::map<std::int64_t, std::int64_t> countByBin;
    for (const std::int64_t wave : deaths) {
        if (wave >= 1) {
            // Waves 1 and 2 fall into bin 0 and wave 7 into bin 3, which becomes 7 to 8 below.
            // Waves under 1 are dropped, and the map hands the bins back in ascending order.
            ++countByBin[(wave - 1) / 2];
        }
    }
    for (const auto& [bin, count] : countByBin) {
        const std::int64_t start = bin * 2 + 1;
        // The largest 64-bit wave is odd and so starts a bin; saturating makes that bin end where
        // it starts instead of overflowing.
        const std::int64_t end = analyzerSaturatingAdd(start, 1);
        buckets.push_back({.id = fmt::format("{}-{}", start, end),
                           .label = fmt::format("{}\u2013{}", start, end),
                           .lowerBound = start,
                           .upperBound = end,
                           .count = count});
    }
    return buckets;
}

// Chooses per attempt between section times and single split times, depending on whether its own
// encounter has sections, so one result may hold both kinds. Attempts without a detail add no
// points but still use up their number.
std::vector<AttemptSplitTrendPoint> AttemptAnalyzer::splitTrend(const std::vector<CombatAttempt>& sorted,
                                                                const DetailsByID& detailByID,
                                                                const SectionsBySlug& encounterSections) {
    std::vector<AttemptSplitTrendPoint> points;
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        const auto found = detailByID.find(sorted[i].id);
        if (found == detailByID.end()) {
            continue;
        }
        const auto number = static_cast<std::int64_t>(i + 1);
        const auto sections = encounterSections.find(sorted[i].encounterSlug);
        auto attemptPoints = sections != encounterSections.end() && !sections->second.empty()
                                 ? sectionSplitPoints(found->second->splits, sections->second, sorted[i].id, number)
                                 : perWaveSplitPoints(found->second->splits, sorted[i].id, number);
        points.insert(points.end(), std::make_move_iterator(attemptPoints.begin()),
                      std::make_move_iterator(attemptPoints.end()));
    }
    return points;
}

// Turns cumulative times into time spent per section by subtracting the last accepted total.
// Totals of 60000 and 150000 ms give 60 and 90 seconds. Sections are taken in the order given.
std::vector<AttemptSplitTrendPoint> AttemptAnalyzer::sectionSplitPoints(
    const std::vector<AttemptSplit>& splits, const std::vector<EncounterWaveSection>& sections,
    const std::string& attemptID, std::int64_t number) {
    std::vector<AttemptSplitTrendPoint> points;
    std::int64_t previous = 0;
    for (const auto& section : sections) {
        const auto cumulative = elapsedThroughWave(splits, section.toWave);
        // A missing or falling total adds no point and leaves previous unchanged, so no duration
        // is negative. The next accepted section is then measured from the last accepted one and
        // covers the skipped time too.
        if (!cumulative || *cumulative < previous) {
            continue;
        }
        points.push_back({.id = fmt::format("{}-{}", attemptID, section.toWave),
                          .attemptNumber = number,
                          .section = section.label,
                          .seconds = static_cast<double>(*cumulative - previous) / 1000.0});
        previous = *cumulative;
    }
    return points;
}

std::vector<AttemptSplitTrendPoint> AttemptAnalyzer::perWaveSplitPoints(const std::vector<AttemptSplit>& splits,
                                                                        const std::string& attemptID,
                                                                        std::int64_t number) {
    std::vector<const AttemptSplit*> ordered;
    ordered.reserve(splits.size());
    for (const auto& split : splits) {
        ordered.push_back(&split);
    }
    // Differences make sense only in split order, so pointers to the splits are sorted by ordinal,
    // leaving the caller's list untouched. Splits with the same ordinal keep their given order.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const AttemptSplit* a, const AttemptSplit* b) { return a->ordinal < b->ordinal; });
    std::vector<AttemptSplitTrendPoint> points;
    std::int64_t previous = 0;
    for (const AttemptSplit* split : ordered) {
        // Works as in sectionSplitPoints: elapsed times of 30000, none and 75000 ms give points of
        // 30 and 45 seconds, the second one spanning the split without a time.
        if (!split->elapsedMilliseconds || *split->elapsedMilliseconds < previous) {
            continue;
        }
        points.push_back({.id = fmt::format("{}-{}", attemptID, split->ordinal),
                          .attemptNumber = number,
                          .section = split->label,
                          .seconds = static_cast<double>(*split->elapsedMilliseconds - previous) / 1000.0});
        previous = *split->elapsedMilliseconds;
    }
    return points;
}

// Gives a point to each attempt that has both a tally and a recorded supply use; the others are
// passed over without renumbering.
std::vector<AttemptEfficiencyPoint> AttemptAnalyzer::supplyTrend(const std::vector<CombatAttempt>& sorted,
                                                                 const TalliesByID& tallyByID) {
    std::vector<AttemptEfficiencyPoint> points;
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        const auto found = tallyByID.find(sorted[i].id);
        if (found == tallyByID.end()) {
            continue;
        }
        if (const auto value = suppliesPerWave(sorted[i], *found->second)) {
            points.push_back({.id = sorted[i].id, .attemptNumber = static_cast<std::int64_t>(i + 1), .value = *value});
        }
    }
    return points;
}

std::vector<AttemptEfficiencyPoint> AttemptAnalyzer::prayerTrend(const std::vector<CombatAttempt>& sorted,
                                                                 const TalliesByID& tallyByID) {
    std::vector<AttemptEfficiencyPoint> points;
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        const auto found = tallyByID.find(sorted[i].id);
        // A tally without prayer impacts is skipped, as its share would be 0 divided by 0.
        // Otherwise 7 correct out of 8 give 0.875.
        if (found == tallyByID.end() || found->second->prayerTotal == 0) {
            continue;
        }
        const auto& tally = *found->second;
        points.push_back({.id = sorted[i].id,
                          .attemptNumber = static_cast<std::int64_t>(i + 1),
                          .value = static_cast<double>(tally.prayerCorrect) / static_cast<double>(tally.prayerTotal)});
    }
    return points;
}

// Merges the style counts of all tallies by key. It does not lower the keys again, since tally has
// already done so, and it sums counts rather than averaging shares, so a detail with more impacts
// weighs more.
std::vector<AttemptPrayerStyleSummary> AttemptAnalyzer::prayerStyleSummary(
    const std::vector<AttemptDetailTally>& tallies) {
    std::vector<AttemptPrayerStyleSummary> groups;
    std::unordered_map<std::string, std::size_t> groupByKey;
    for (const auto& tally : tallies) {
        for (const auto& count : tally.styles) {
            // The map stores positions instead of pointers because groups may reallocate as it
            // grows. The size passed here is the index that a new group receives from the
            // push_back below.
            auto [slot, inserted] = groupByKey.try_emplace(count.key, groups.size());
            if (inserted) {
                groups.push_back({.id = count.key, .style = analyzerStyleLabel(count.key), .correct = 0, .total = 0});
            }
            auto& group = groups[slot->second];
            group.total += count.total;
            group.correct += count.correct;
        }
    }
    // Sorting comes last because it makes the positions in groupByKey stale. Groups with equal
    // labels, such as those of keys "a_b" and "a b", stay in the order they were first seen.
    std::stable_sort(
        groups.begin(), groups.end(),
        [](const AttemptPrayerStyleSummary& a, const AttemptPrayerStyleSummary& b) { return a.style < b.style; });
    return groups;
}

// Compares the average of the earlier half with that of the later half, so the values must come in
// chronological order. An average falling from 4 to 3 scores 0.5 + 0.5 × 1/4 = 0.625; a doubled
// one scores 0.
std::optional<double> AttemptAnalyzer::efficiencyImprovementScore(const std::vector<double>& values) {
    if (values.size() < 2) {
        return std::nullopt;
    }
    // An odd count puts the middle value in the later half: five values split into two and three.
    // With at least two values neither half is empty, so both divisions below are defined.
    const std::size_t half = values.size() / 2;
    double earlier = 0;
    double later = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        (i < half ? earlier : later) += values[i];
    }
    earlier /= static_cast<double>(half);
    later /= static_cast<double>(values.size() - half);
    if (!(earlier > 0)) {
        return std::nullopt;
    }
    return analyzerHeldToUnit(0.5 + 0.5 * (earlier - later) / earlier);
}

// Scores finished attempts on up to four components, each from 0 to 1, and averages those that
// have data. Completion and depth are always present; supply trend and prayer accuracy are left
// out when nothing supports them, so they do not pull the average down.
std::optional<AttemptReadinessTelemetry> AttemptAnalyzer::readinessTelemetry(
    const std::vector<CombatAttempt>& attempts, const std::vector<AttemptDetail>& details) {
    std::vector<CombatAttempt> finished;
    for (const auto& attempt : attempts) {
        if (attempt.outcome != AttemptOutcome::inProgress) {
            finished.push_back(attempt);
        }
    }
    if (finished.size() < 3) {
        return std::nullopt;
    }
    // The supply trend below splits its values into earlier and later halves, so they must be
    // gathered in time order.
    finished = chronological(finished);
    AttemptReadinessTelemetry telemetry;
    telemetry.attemptCount = static_cast<std::int64_t>(finished.size());

    const auto completed = std::count_if(finished.begin(), finished.end(), [](const CombatAttempt& attempt) {
        return attempt.outcome == AttemptOutcome::completed;
    });
    telemetry.components.push_back(
        {"completion", analyzerHeldToUnit(static_cast<double>(completed) / static_cast<double>(finished.size()))});

    std::vector<std::int64_t> waves;
    for (const auto& attempt : finished) {
        if (attempt.deepestWave) {
            waves.push_back(*attempt.deepestWave);
        }
    }
    std::sort(waves.begin(), waves.end());
    double depth = 0;
    // Median over best wave: 4, 6 and 8 give 6/8 = 0.75. Without a best wave of at least 1 the
    // ratio is not computed, and the 0 still enters the average as a component.
    if (!waves.empty() && waves.back() >= 1) {
        depth = analyzerHeldToUnit(*median(waves) / static_cast<double>(waves.back()));
    }
    telemetry.components.push_back({"depth consistency", depth});

    const auto detailByID = indexDetails(details);
    std::vector<double> supplyValues;
    std::int64_t impactCount = 0;
    std::int64_t correctCount = 0;
    for (const auto& attempt : finished) {
        const auto found = detailByID.find(attempt.id);
        if (found == detailByID.end()) {
            continue;
        }
        // Tallies are counted here only for details that belong to a finished attempt. Prayer
        // counts are pooled over all of them before dividing, unlike prayerTrend, which gives one
        // share per attempt.
        const auto counted = tally(*found->second);
        if (const auto value = suppliesPerWave(attempt, counted)) {
            supplyValues.push_back(*value);
        }
        impactCount += counted.prayerTotal;
        correctCount += counted.prayerCorrect;
    }
    if (const auto score = efficiencyImprovementScore(supplyValues)) {
        telemetry.components.push_back({"supply trend", analyzerHeldToUnit(*score)});
    }
    if (impactCount > 0) {
        telemetry.components.push_back({"prayer accuracy", analyzerHeldToUnit(static_cast<double>(correctCount) /
                                                                              static_cast<double>(impactCount))});
    }
    double sum = 0;
    for (const auto& component : telemetry.components) {
        sum += component.score;
    }
    // Divides by the number of components present, never zero because two are always added. Scores
    // of 0.5, 0.8 and 0.9 without a supply trend give 2.2/3, about 0.73.
    telemetry.evidenceScore = analyzerHeldToUnit(sum / static_cast<double>(telemetry.components.size()));
    return telemetry;
}

}  // namespace orvane
