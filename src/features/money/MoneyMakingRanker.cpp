/*
 * Builds the ordered list of money methods for a profile. Methods that fail the filters are
 * dropped first; the rest get their eligibility, their personal summary and, in best-for-you mode,
 * a score. One stable sort then applies eligibility, score and the style's order from compare, in
 * that sequence, and the scores are discarded. LocalizedNameOrder settles name order both here and
 * in the category list.
 */
#include "features/money/MoneyMakingRanker.h"

#include <algorithm>

#include "features/audit/EligibilityEvaluator.h"
#include "features/money/MoneyMethodPersonalRates.h"
#include "foundation/UnicodeCase.h"
#include "records/money/MoneyMethodDerivedValues.h"

namespace orvane {

namespace {

// An unset intensity or category lets any value through. The wanted category must already be
// lowercased by the caller, since only the method's side is folded here.
bool keptByMoneyFilters(const GameMoneyMethod& method, const MoneyMethodFilters& filters, bool ironmanOnly,
                        const std::optional<std::string>& foldedCategory) {
    if (ironmanOnly && !method.ironmanOk) {
        return false;
    }
    if (filters.intensity && *filters.intensity != method.intensity) {
        return false;
    }
    return !foldedCategory || *foldedCategory == unicodeLowercased(method.category);
}

// Carries the score beside the result during sorting, so it never reaches the returned records. It
// stays 0 outside best-for-you mode, where the comparator doesn't read it.
struct MoneyRankEntry {
    RankedMoneyMethod ranked;
    std::int64_t score = 0;
};

}  // namespace

std::vector<RankedMoneyMethod> MoneyMakingRanker::rank(
    const std::vector<GameMoneyMethod>& methods, const std::optional<SkillLevels>& skillLevels,
    const std::set<std::string>& completedQuestSlugs, const std::set<std::string>& trackedQuestSlugs,
    RecommendationStyle style, const MoneyMethodFilters& filters, bool isIronmanProfile,
    const std::map<std::string, MoneyMethodPersonalSummary>& personalSummaries,
    const std::optional<std::string>& localeName) {
    // An ironman account, or the ironman style, never sees a method that
    // needs the Grand Exchange, whatever the filter says.
    const bool ironmanOnly = filters.ironmanOnly || isIronmanProfile || style == RecommendationStyle::ironman;
    // Folded once for the whole list. The method's category goes through the same function, so
    // "Combat" in the filter matches "combat" in a method.
    const auto foldedCategory = filters.category ? std::optional(unicodeLowercased(*filters.category)) : std::nullopt;
    const bool byScore = filters.sortMode == MoneyMethodSortMode::bestForYou;

    std::vector<MoneyRankEntry> entries;
    entries.reserve(methods.size());
    for (const auto& method : methods) {
        if (!keptByMoneyFilters(method, filters, ironmanOnly, foldedCategory)) {
            continue;
        }
        MoneyRankEntry entry;
        entry.ranked.method = method;
        entry.ranked.eligibility =
            EligibilityEvaluator::evaluate(method.requirements, skillLevels, completedQuestSlugs, trackedQuestSlugs);
        // Summaries are keyed by slug. A method without an entry keeps an empty summary and is
        // later scored on its guide band alone.
        if (const auto found = personalSummaries.find(method.slug); found != personalSummaries.end()) {
            entry.ranked.personalSummary = found->second;
        }
        if (byScore) {
            const auto& summary = entry.ranked.personalSummary;
            // With a band of 200000 to 400000 and a median of 500000, the midpoint is 300000 and
            // the score 400000, provided there are enough sessions; with too few it stays 300000.
            entry.score = MoneyMethodPersonalRates::blendScore(
                method.gpHrLow, method.gpHrHigh, summary ? std::optional(summary->medianGPPerHour) : std::nullopt,
                summary ? summary->sessionCount : 0);
        }
        entries.push_back(std::move(entry));
    }

    // Made once, outside the comparator, so the sort uses a single name order throughout and
    // doesn't rebuild it for each comparison.
    const LocalizedNameOrder names(localeName);
    std::stable_sort(entries.begin(), entries.end(), [&](const MoneyRankEntry& a, const MoneyRankEntry& b) {
        // Eligibility outranks the score: an ineligible method scoring 900000 still goes below an
        // eligible one scoring 100000.
        if (a.ranked.isEligible() != b.ranked.isEligible()) {
            return a.ranked.isEligible();
        }
        if (byScore && a.score != b.score) {
            return a.score > b.score;
        }
        // Reached on equal scores, or at once in other sort modes. If this finds no difference
        // either, the stable sort keeps the input order.
        return compare(a.ranked.method, b.ranked.method, style, names);
    });

    std::vector<RankedMoneyMethod> ranked;
    ranked.reserve(entries.size());
    for (auto& entry : entries) {
        // Moves the records out, so the entries must not be read after this loop.
        ranked.push_back(std::move(entry.ranked));
    }
    return ranked;
}

// A strict order, as sorting requires: two methods that tie give false both ways round.
bool MoneyMakingRanker::compare(const GameMoneyMethod& a, const GameMoneyMethod& b, RecommendationStyle style,
                                const LocalizedNameOrder& names) {
    switch (style) {
        case RecommendationStyle::relaxed:
        case RecommendationStyle::lowAttention:
            if (a.intensity != b.intensity) {
                return sortOrder(a.intensity) < sortOrder(b.intensity);
            }
            // These two styles have no name tie-break, so methods equal in intensity and upper
            // rate count as equal.
            return a.gpHrHigh > b.gpHrHigh;
        case RecommendationStyle::efficient:
        case RecommendationStyle::profitable:
        case RecommendationStyle::ironman:
            break;
    }
    // Only the upper end of the band is compared, so 100000 to 500000 goes before 300000 to
    // 400000. The name decides between equal upper ends.
    if (a.gpHrHigh != b.gpHrHigh) {
        return a.gpHrHigh > b.gpHrHigh;
    }
    return names.less(a.name, b.name);
}

// Builds a name order on every call, which suits a single comparison; a sort should make one order
// and pass it to the other overload.
bool MoneyMakingRanker::compare(const GameMoneyMethod& a, const GameMoneyMethod& b, RecommendationStyle style,
                                const std::optional<std::string>& localeName) {
    const LocalizedNameOrder names(localeName);
    return compare(a, b, style, names);
}

std::vector<std::string> MoneyMakingRanker::categories(const std::vector<GameMoneyMethod>& methods,
                                                       const std::optional<std::string>& localeName) {
    std::vector<std::string> distinct;
    for (const auto& method : methods) {
        // The search compares exact text and keeps first-seen order, which the stable sort
        // preserves for categories whose names rank as equal.
        if (std::find(distinct.begin(), distinct.end(), method.category) == distinct.end()) {
            distinct.push_back(method.category);
        }
    }
    const LocalizedNameOrder names(localeName);
    std::stable_sort(distinct.begin(), distinct.end(),
                     [&](const std::string& a, const std::string& b) { return names.less(a, b); });
    return distinct;
}

}  // namespace orvane
