/*
 * Turns mistake reports, weakness rows and drill scenarios into the short texts, symbols and
 * colours a panel shows. The methods keep no state and work only from their arguments, so they can
 * be called in any order. The one link between them is that practiceHelp takes the answer of
 * canPractice from its caller. An empty optional means there is no line to show.
 */
#include "features/mistakes/MistakePanelTexts.h"

#include "features/mistakes/WeaknessEvidence.h"
#include "kit/LocalizedFormatter.h"

namespace orvane {

// Only a pattern report needs a cluster, and one that lacks it gives no text. A cluster with count
// 2 and total 20 reads "2 of 20 recent deaths"; without a pattern the report's own total is used.
std::optional<std::string> MistakePanelTexts::deathSignatureDetail(const DeathSignatureReport& report) {
    switch (report.kind) {
        case DeathSignatureReport::Kind::hidden:
            return std::nullopt;
        case DeathSignatureReport::Kind::noPattern:
            return std::to_string(report.total) + " recent deaths";
        case DeathSignatureReport::Kind::pattern:
            if (!report.cluster) {
                return std::nullopt;
            }
            return std::to_string(report.cluster->count) + " of " + std::to_string(report.cluster->total) +
                   " recent deaths";
    }
    return std::nullopt;
}

std::string MistakePanelTexts::suggestionDetail(const DeathAttemptSuggestion& suggestion,
                                                const LocalizedFormatter& formatter) {
    return formatter.abbreviatedDateShortTime(suggestion.occurredAt) + " \u00b7 region " +
           std::to_string(suggestion.regionID);
}

// Both titles are literals, so the returned view stays valid after the call.
std::string_view MistakePanelTexts::logButtonTitle(bool isLogging) {
    return isLogging ? "Logging\u2026" : "Log attempt";
}

bool MistakePanelTexts::canPractice(const WeaknessRow& row, const std::set<std::string>& availableDrillSlugs) {
    // The empty check has to come first, because front() on an empty vector is undefined. A row
    // with drills {a, b} cannot be practised when only b is available.
    return !row.targetedDrillSlugs.empty() && availableDrillSlugs.contains(row.targetedDrillSlugs.front());
}

// The flag is taken as given and not checked against the row, so pass the result of canPractice
// for the same row.
std::string MistakePanelTexts::practiceHelp(const WeaknessRow& row, bool canPractice) {
    if (!canPractice) {
        return std::string(comingLaterHelp);
    }
    return "Practice " + row.kindName + " in the drill arena.";
}

std::optional<std::string> MistakePanelTexts::assumptionHelp(const WeaknessRow& row) {
    if (!row.inferenceAssumption) {
        return std::nullopt;
    }
    return "Inferred: " + *row.inferenceAssumption;
}

std::string MistakePanelTexts::sampleLine(const WeaknessInsufficientSample& sample) {
    return sample.kindName + " \u00b7 " + WeaknessEvidence::sampleGateLine(sample);
}

// Prints the number unchanged, so the caller passes a rank counted from 1 to get "#1" for the top
// row.
std::string MistakePanelTexts::rankLabel(std::size_t rank) { return "#" + std::to_string(rank); }

std::string MistakePanelTexts::launchTitle(const DrillScenarioDefinition& scenario) {
    return "Practice: " + scenario.title;
}

std::string MistakePanelTexts::launchAccessibleLabel(std::string_view kindName,
                                                     const DrillScenarioDefinition& scenario) {
    return "Practice " + std::string(kindName) + " with " + scenario.title;
}

// Only inferred evidence gets the inferred badge; any other grade falls to synced, which a newly
// added grade would do too.
FactSource MistakePanelTexts::badgeSource(MistakeSourceGrade grade) {
    return grade == MistakeSourceGrade::inferred ? FactSource::inferred : FactSource::synced;
}

std::string_view MistakePanelTexts::trendSymbol(WeaknessTrendDirection direction) {
    // A falling rate is the good way, so improving points down.
    switch (direction) {
        case WeaknessTrendDirection::improving:
            return "arrow.down.forward";
        case WeaknessTrendDirection::flat:
            return "arrow.right";
        case WeaknessTrendDirection::worsening:
            return "arrow.up.forward";
    }
    return "arrow.right";
}

// Pairs with trendSymbol: both switch over the same directions and fall back to the flat look, so
// a new direction needs a case in each.
ColorToken MistakePanelTexts::trendColor(WeaknessTrendDirection direction) {
    switch (direction) {
        case WeaknessTrendDirection::improving:
            return ColorToken::accentMoss;
        case WeaknessTrendDirection::flat:
            return ColorToken::textSecondary;
        case WeaknessTrendDirection::worsening:
            return ColorToken::accentWine;
    }
    return ColorToken::textSecondary;
}

std::string MistakePanelTexts::trendLabel(WeaknessTrendDirection direction) {
    // The word is made a string first because a literal and a string_view cannot be joined with +.
    return "Trend: " + std::string(weaknessTrendWord(direction));
}

}  // namespace orvane
