/*
 * Filters the attempt list first and derives everything else from what is left, so the header,
 * charts and comparison agree with one another. The body is picked in a fixed order: an issue
 * wins, then an empty list, and only after those are the charts and the comparison computed. The
 * filter state is only read; each call builds a fresh value.
 */
#include "features/attempts/AttemptsPageContent.h"

#include "features/attempts/AttemptAnalyzer.h"
#include "features/attempts/AttemptFilters.h"
#include "features/attempts/AttemptSplitCompare.h"

namespace orvane {

AttemptsPageContent AttemptsPageContent::make(const AttemptFilters& filters, const std::vector<CombatAttempt>& attempts,
                                              const std::vector<AttemptDetail>& details,
                                              const std::optional<std::string>& issue, Instant now) {
    AttemptsPageContent content;
    content.filtered = filters.filteredAttempts(attempts, now);
    content.filteredDetails = AttemptFilters::filteredDetails(details, content.filtered);
    content.summary = AttemptAnalyzer::summarize(content.filtered);
    content.issue = issue;
    // The filtered lists and the summary are already filled here, so they stay available beside
    // the issue; the history fields keep their defaults.
    if (issue) {
        content.body = Body::issue;
        return content;
    }
    if (content.filtered.empty()) {
        // The unfiltered list tells the two apart: 12 attempts filtered down to 0 give
        // `noMatches`, a list that was empty from the start gives `noAttempts`.
        content.body = attempts.empty() ? Body::noAttempts : Body::noMatches;
        return content;
    }
    content.body = Body::history;
    const auto sections = filters.catalog().sectionsBySlug();
    content.trends = AttemptAnalyzer::trends(content.filtered, content.filteredDetails, sections);
    content.personalBestWave = AttemptSplitCompare::personalBestWave(content.filtered);
    content.includesManualAttempts = AttemptFilters::includesManualAttempts(content.filtered);
    content.comparison = AttemptSplitCompare::compare(content.filtered, content.filteredDetails, sections);
    // As the filters' trendEncounterTitle, without running the comparison twice.
    if (const auto& selected = filters.selectedEncounterSlug()) {
        content.comparisonTitle = filters.encounterTitle(*selected);
    } else {
        content.comparisonTitle =
            content.comparison ? filters.encounterTitle(content.comparison->encounterSlug) : "All encounters";
    }
    return content;
}

// Any body but `noAttempts` gets the filter text, so this only makes sense for the two empty
// states.
std::string AttemptsPageContent::emptyTitle(Body body) {
    return body == Body::noAttempts ? "No combat attempts yet" : "No attempts match these filters";
}

std::string AttemptsPageContent::emptyMessage(Body body) {
    return body == Body::noAttempts
               ? "Log a manual attempt offline, or enable Combat telemetry in Orvane and the full Connect build."
               : "Try another encounter, outcome, or date range.";
}

}  // namespace orvane
