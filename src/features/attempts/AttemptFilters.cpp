/*
 * Narrows the attempts by encounter, outcome and start time, and derives the matching details,
 * titles and selection from what is left. Callers run filteredAttempts() first and hand its result
 * to the other list functions, which do not apply the filters again. The published selections are
 * the state the filters share, and in them an absent encounter or outcome means no restriction.
 * The catalogue supplies titles and menu entries, while the sections built from it feed the
 * best-versus-latest comparison.
 */
#include "features/attempts/AttemptFilters.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "features/attempts/AttemptSplitCompare.h"
#include "features/teaching/TeachingText.h"

namespace orvane {

namespace {

std::string wordsFromSeparated(std::string text, char separator) {
    std::replace(text.begin(), text.end(), separator, ' ');
    return TeachingText::wordsCapitalized(text);
}

}  // namespace

// The argument has been moved from by the time the sections are built, so they are read from the
// member. This relies on catalog_ being declared before sections_, since members are initialised
// in declaration order.
AttemptFilters::AttemptFilters(EncounterCatalog catalog)
    : catalog_(std::move(catalog)), sections_(catalog_.sectionsBySlug()) {}

std::vector<CombatAttempt> AttemptFilters::filteredAttempts(const std::vector<CombatAttempt>& attempts,
                                                            Instant now) const {
    const auto& encounter = selectedEncounterSlug();
    const auto& outcome = selectedOutcome();
    const auto window = attemptDateRangeWindow(selectedDateRange());
    std::vector<CombatAttempt> kept;
    for (const auto& attempt : attempts) {
        if (encounter && attempt.encounterSlug != *encounter) {
            continue;
        }
        if (outcome && attempt.outcome != *outcome) {
            continue;
        }
        // Without a window the start time is not tested. With one, only the lower bound is
        // checked, so an attempt that starts after `now` is kept as well.
        if (window && attempt.startedAt < now - *window) {
            continue;
        }
        kept.push_back(attempt);
    }
    return kept;
}

std::vector<AttemptDetail> AttemptFilters::filteredDetails(const std::vector<AttemptDetail>& details,
                                                           const std::vector<CombatAttempt>& filtered) {
    // Collecting the ids first makes each detail one hash lookup instead of a scan of the
    // attempts. An attempt without a detail simply adds nothing, so the result can be shorter than
    // the filtered list.
    std::unordered_set<std::string> ids;
    for (const auto& attempt : filtered) {
        ids.insert(attempt.id);
    }
    std::vector<AttemptDetail> kept;
    for (const auto& detail : details) {
        if (ids.contains(detail.attempt.id)) {
            kept.push_back(detail);
        }
    }
    return kept;
}

bool AttemptFilters::includesManualAttempts(const std::vector<CombatAttempt>& filtered) {
    return std::any_of(filtered.begin(), filtered.end(),
                       [](const CombatAttempt& attempt) { return attempt.factSource() == FactSource::manual; });
}

std::set<std::string> AttemptFilters::availableDrillSlugs(const std::vector<DrillScenarioDefinition>& scenarios) {
    std::set<std::string> slugs;
    for (const auto& scenario : scenarios) {
        slugs.insert(scenario.slug);
    }
    return slugs;
}

bool AttemptFilters::showsWeaknessPanel(const WeaknessProfile& profile) {
    return !profile.ranked.empty() || !profile.insufficientSample.empty();
}

std::string AttemptFilters::encounterTitle(const std::string& slug) const {
    for (const auto& encounter : catalog_.encounters) {
        if (encounter.slug == slug) {
            return encounter.title;
        }
    }
    // A slug the catalogue does not know, for example one from an older record, still gets a
    // readable title.
    return wordsFromSeparated(slug, '-');
}

std::string AttemptFilters::trendEncounterTitle(const std::vector<CombatAttempt>& filtered,
                                                const std::vector<AttemptDetail>& filteredDetails) const {
    if (const auto& encounter = selectedEncounterSlug()) {
        return encounterTitle(*encounter);
    }
    // The comparison settles on the encounter of the latest attempt in the list. It yields nothing
    // when the list is empty or no attempt there has a deepest wave, and the general title is used
    // then.
    const auto comparison = AttemptSplitCompare::compare(filtered, filteredDetails, sections_);
    return comparison ? encounterTitle(comparison->encounterSlug) : "All encounters";
}

void AttemptFilters::refreshSelectedAttempt(const std::vector<CombatAttempt>& filtered) {
    if (const auto& selected = selectedAttemptID()) {
        const bool listed = std::any_of(filtered.begin(), filtered.end(),
                                        [&](const CombatAttempt& attempt) { return attempt.id == *selected; });
        if (listed) {
            return;
        }
    }
    // Reached when nothing was selected or the selected attempt was filtered out. With "b"
    // selected and "a", "c" listed, the selection becomes "a"; an empty list clears it. The
    // caller's order therefore decides which attempt is chosen.
    selectedAttemptID.setIfChanged(filtered.empty() ? std::nullopt : std::optional(filtered.front().id));
}

std::vector<std::optional<std::string>> AttemptFilters::encounterOptions() const {
    // The leading empty option is the "All" choice; storing it as the selection switches the
    // encounter filter off.
    std::vector<std::optional<std::string>> options{std::nullopt};
    for (const auto& encounter : catalog_.encounters) {
        options.emplace_back(encounter.slug);
    }
    return options;
}

std::string AttemptFilters::encounterOptionLabel(const std::optional<std::string>& slug) const {
    return slug ? encounterTitle(*slug) : "All";
}

std::vector<std::optional<AttemptOutcome>> AttemptFilters::outcomeOptions() {
    return {std::nullopt, AttemptOutcome::inProgress, AttemptOutcome::completed, AttemptOutcome::death,
            AttemptOutcome::abandoned};
}

std::string AttemptFilters::outcomeOptionLabel(const std::optional<AttemptOutcome>& outcome) {
    // The helper edits its text in place, so it is given its own string. Underscores become spaces
    // before the words are capitalised.
    return outcome ? wordsFromSeparated(std::string(toString(*outcome)), '_') : "All";
}

std::vector<AttemptDateRange> AttemptFilters::dateRangeOptions() {
    return {allAttemptDateRanges.begin(), allAttemptDateRanges.end()};
}

std::string AttemptFilters::dateRangeOptionLabel(AttemptDateRange range) { return attemptDateRangeLabel(range); }

}  // namespace orvane
