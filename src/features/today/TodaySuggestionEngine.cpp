/*
 * Selects one coach rule by ordering the candidates and returning the first whose conditions hold.
 * suggestion() does the ordering and asks matches() about each rule in turn; matches() filters the
 * attempts, then checks count, completion rate, gear and finally the death-rate trend. Conditions
 * a rule leaves unset are skipped, and the set ones must all hold. Nothing is kept between calls.
 */
#include "features/today/TodaySuggestionEngine.h"

#include <algorithm>

namespace orvane {

namespace {

// Share of deaths among `count` attempts starting at `from`. Needs count above 0 and from + count
// within the list; matches() checks its window sizes before calling.
double todayDeathRate(const std::vector<const CombatAttempt*>& attempts, std::size_t from, std::size_t count) {
    std::size_t deaths = 0;
    for (std::size_t i = from; i < from + count; ++i) {
        if (attempts[i]->outcome == AttemptOutcome::death) {
            ++deaths;
        }
    }
    return static_cast<double>(deaths) / static_cast<double>(count);
}

}  // namespace

std::optional<TodaySuggestionRule> TodaySuggestionEngine::suggestion(const std::vector<TodaySuggestionRule>& rules,
                                                                     const TodaySuggestionContext& context) {
    // Pointers are sorted so the caller's list keeps its order and no rule is copied until one is
    // chosen.
    std::vector<const TodaySuggestionRule*> ordered;
    ordered.reserve(rules.size());
    for (const auto& rule : rules) {
        ordered.push_back(&rule);
    }
    // Ordinal id order (std::string compares bytes), stable for full ties.
    std::stable_sort(ordered.begin(), ordered.end(), [](const TodaySuggestionRule* a, const TodaySuggestionRule* b) {
        if (a->priority != b->priority) {
            return a->priority < b->priority;
        }
        return a->id < b->id;
    });
    for (const auto* rule : ordered) {
        if (matches(*rule, context)) {
            return *rule;
        }
    }
    return std::nullopt;
}

bool TodaySuggestionEngine::matches(const TodaySuggestionRule& rule, const TodaySuggestionContext& context) {
    std::vector<const CombatAttempt*> considered;
    for (const auto& attempt : context.attempts) {
        // An unfinished attempt has no result yet and would lower the completion rate.
        if (attempt.outcome == AttemptOutcome::inProgress) {
            continue;
        }
        // A rule without a slug considers attempts at every encounter.
        if (rule.encounterSlug && attempt.encounterSlug != *rule.encounterSlug) {
            continue;
        }
        considered.push_back(&attempt);
    }
    // The windows below are cut from the end of the list, so it must run from oldest to newest.
    std::stable_sort(considered.begin(), considered.end(),
                     [](const CombatAttempt* a, const CombatAttempt* b) { return a->startedAt < b->startedAt; });
    const auto n = static_cast<std::int64_t>(considered.size());
    const auto completed = std::count_if(considered.begin(), considered.end(), [](const CombatAttempt* attempt) {
        return attempt->outcome == AttemptOutcome::completed;
    });
    // Without attempts the rate is 0, which passes any non-negative maximum; a rule that needs
    // evidence has to set minimumAttempts too.
    const double completionRate = n == 0 ? 0.0 : static_cast<double>(completed) / static_cast<double>(n);

    if (rule.minimumAttempts && n < *rule.minimumAttempts) {
        return false;
    }
    if (rule.maximumCompletionRate && *rule.maximumCompletionRate < completionRate) {
        return false;
    }
    if (rule.requiresMissingGearSnapshot.value_or(false) && context.hasGearSnapshot) {
        return false;
    }
    if (!rule.maximumRecentDeathRateRatio) {
        return true;
    }
    // The death-rate test needs both window sizes; a rule that sets the ratio without them never
    // matches.
    if (!rule.baselineWindowSize || !rule.recentWindowSize) {
        return false;
    }
    const auto b = *rule.baselineWindowSize;
    const auto r = *rule.recentWindowSize;
    // Compared before adding, so huge window sizes cannot overflow.
    if (b <= 0 || r <= 0 || b > n || r > n - b) {
        return false;
    }
    // The recent window ends at the newest attempt and the baseline lies directly before it. With
    // n = 10 and b = r = 4, recent covers indexes 6 to 9, baseline 2 to 5, and the oldest two are
    // ignored.
    const auto recentStart = static_cast<std::size_t>(n - r);
    const auto baselineStart = static_cast<std::size_t>(n - r - b);
    const double baseline = todayDeathRate(considered, baselineStart, static_cast<std::size_t>(b));
    // No deaths in the baseline means there is nothing to improve on, and the division below would
    // be by zero.
    if (!(baseline > 0)) {
        return false;
    }
    const double recent = todayDeathRate(considered, recentStart, static_cast<std::size_t>(r));
    // 2 deaths in 4 baseline attempts and 1 in 4 recent ones give 0.25 / 0.5 = 0.5, which passes a
    // limit of 0.5 but not 0.4.
    return recent / baseline <= *rule.maximumRecentDeathRateRatio;
}

}  // namespace orvane
