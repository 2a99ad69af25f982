/*
 * Turns stored practice results into what a history view needs: slugs to pick from, a filtered
 * list, titles, latency bars and streak figures. The functions share no state and work only on
 * their arguments. Latency data takes two steps: switchLatenciesMs flattens the results into one
 * list in time order, and latencyDistribution sorts that list into bars. Both switchLatenciesMs
 * and streakSummary pass over results whose metrics are absent.
 */
#include "features/practice/PracticeHistoryLogic.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <string_view>

namespace orvane {

namespace {

constexpr std::string_view kLegacyPrefix = "legacy-";

// Only ASCII letters change, so digits and the bytes of multi-byte characters pass through
// untouched: "JAD" becomes "Jad" and "3rd" stays "3rd".
std::string capitalisedAsciiWord(std::string_view word) {
    std::string out(word);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const char c = out[i];
        if (i == 0 && c >= 'a' && c <= 'z') {
            out[i] = static_cast<char>(c - 'a' + 'A');
        } else if (i > 0 && c >= 'A' && c <= 'Z') {
            out[i] = static_cast<char>(c - 'A' + 'a');
        }
    }
    return out;
}

std::string latencyBoundLabel(std::int64_t lower, std::int64_t upper) {
    return std::to_string(lower) + "\u2013" + std::to_string(upper);
}

}  // namespace

std::vector<std::string> PracticeHistoryLogic::scenarioSlugs(const std::vector<SimResult>& results) {
    std::set<std::string> slugs;
    for (const auto& result : results) {
        slugs.insert(result.scenarioSlug());
    }
    return {slugs.begin(), slugs.end()};
}

std::vector<SimResult> PracticeHistoryLogic::filtered(const std::vector<SimResult>& results,
                                                      const std::optional<std::string>& scenarioSlug) {
    if (!scenarioSlug || scenarioSlug->empty()) {
        return results;
    }
    std::vector<SimResult> kept;
    std::copy_if(results.begin(), results.end(), std::back_inserter(kept),
                 [&](const SimResult& result) { return result.scenarioSlug() == *scenarioSlug; });
    return kept;
}

std::string PracticeHistoryLogic::displayTitle(const std::string& scenarioSlug,
                                               const std::map<std::string, std::string>& catalogTitles) {
    // An empty catalogue title counts as no title and falls through to the slug-based names.
    if (const auto found = catalogTitles.find(scenarioSlug); found != catalogTitles.end() && !found->second.empty()) {
        return found->second;
    }
    if (std::string_view(scenarioSlug).starts_with(kLegacyPrefix)) {
        const std::string_view rest = std::string_view(scenarioSlug).substr(kLegacyPrefix.size());
        if (rest == "jad") {
            return "Legacy Jad";
        }
        if (rest == "sol") {
            return "Legacy Sol";
        }
        if (rest == "flick") {
            return "Legacy Flick";
        }
    }
    std::string title;
    std::size_t start = 0;
    // Runs of separators give empty words, which are skipped: "a--b" becomes "A B". When the last
    // word ends at the slug's end, start moves to size + 1 and the loop stops; an empty slug makes
    // one pass and returns an empty title.
    while (start <= scenarioSlug.size()) {
        std::size_t end = scenarioSlug.find_first_of("- ", start);
        if (end == std::string::npos) {
            end = scenarioSlug.size();
        }
        if (end > start) {
            if (!title.empty()) {
                title += ' ';
            }
            title += capitalisedAsciiWord(std::string_view(scenarioSlug).substr(start, end - start));
        }
        start = end + 1;
    }
    return title;
}

std::vector<std::int64_t> PracticeHistoryLogic::switchLatenciesMs(const std::vector<SimResult>& results) {
    // Sorting pointers avoids copying whole results; they stay valid because the caller's vector
    // is not touched here.
    std::vector<const SimResult*> byTime;
    byTime.reserve(results.size());
    for (const auto& result : results) {
        byTime.push_back(&result);
    }
    std::stable_sort(byTime.begin(), byTime.end(),
                     [](const SimResult* a, const SimResult* b) { return a->recordedAt() < b->recordedAt(); });
    std::vector<std::int64_t> latencies;
    for (const SimResult* result : byTime) {
        if (const auto metrics = result->metrics()) {
            latencies.insert(latencies.end(), metrics->switchLatenciesMs.begin(), metrics->switchLatenciesMs.end());
        }
    }
    return latencies;
}

std::vector<PracticeLatencyBucket> PracticeHistoryLogic::latencyDistribution(
    const std::vector<std::int64_t>& latenciesMs, std::int64_t bucketWidthMs, std::int64_t maxBoundMs) {
    // A width of at least 1 keeps the division below defined and guarantees that the bar loop
    // advances.
    const std::int64_t width = std::max<std::int64_t>(bucketWidthMs, 1);
    const std::int64_t maximum = std::max(maxBoundMs, width);
    if (latenciesMs.empty()) {
        return {};
    }
    std::map<std::int64_t, std::int64_t> counts;
    for (const std::int64_t latency : latenciesMs) {
        // Each latency is counted under its bar's lower bound. With width 50 and maximum 500, 130
        // goes to 130 / 50 * 50 = 100, 500 and above go to 500, and zero or negative values go to
        // 0.
        std::int64_t key = 0;
        if (latency >= maximum) {
            key = maximum;
        } else if (latency > 0) {
            key = latency / width * width;
        }
        ++counts[key];
    }
    const auto countAt = [&](std::int64_t key) {
        const auto found = counts.find(key);
        return found == counts.end() ? std::int64_t{0} : found->second;
    };
    std::vector<PracticeLatencyBucket> buckets;
    // With width 50 and maximum 120 the bars are 0–50, 50–100 and 100–120. Comparing maximum -
    // lower with the width also keeps lower + width from overflowing near the largest integer.
    for (std::int64_t lower = 0; lower < maximum;) {
        // Never past the maximum, so a maximum off the width's grid keeps
        // the overflow bar for what reaches it.
        const std::int64_t upper = maximum - lower <= width ? maximum : lower + width;
        buckets.push_back({latencyBoundLabel(lower, upper), countAt(lower), lower, upper});
        lower = upper;
    }
    if (const auto overflow = countAt(maximum); overflow > 0) {
        // Equal bounds are what PracticeLatencyBucket::isOverflow tests for.
        buckets.push_back({std::to_string(maximum) + "+", overflow, maximum, maximum});
    }
    return buckets;
}

PracticeStreakSummary PracticeHistoryLogic::streakSummary(const std::vector<SimResult>& results) {
    PracticeStreakSummary summary;
    std::optional<Instant> latestAt;
    // In double, so no run of huge streaks can overflow the sum.
    double sum = 0;
    for (const auto& result : results) {
        const auto metrics = result.metrics();
        if (!metrics) {
            continue;
        }
        const std::int64_t streak = metrics->bestStreak;
        // The first decoded result sets the best outright, so the default 0 never competes with
        // real values.
        summary.best = summary.resultCount == 0 ? streak : std::max(summary.best, streak);
        // The comparison is strict, so of several results recorded at the same latest instant the
        // first in the list supplies the figure.
        if (!latestAt || result.recordedAt() > *latestAt) {
            latestAt = result.recordedAt();
            summary.latest = streak;
        }
        sum += static_cast<double>(streak);
        ++summary.resultCount;
    }
    // Without decoded metrics the average stays 0 instead of becoming 0 / 0.
    if (summary.resultCount > 0) {
        summary.averageBest = sum / static_cast<double>(summary.resultCount);
    }
    return summary;
}

}  // namespace orvane
