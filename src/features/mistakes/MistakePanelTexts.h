#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "features/mistakes/DeathSignatureReport.h"
#include "features/mistakes/WeaknessInsufficientSample.h"
#include "features/mistakes/WeaknessRow.h"
#include "features/mistakes/WeaknessTrendDirection.h"
#include "kit/ColorToken.h"
#include "records/facts/FactSource.h"
#include "records/mistakes/DeathAttemptSuggestion.h"
#include "records/mistakes/MistakeSourceGrade.h"
#include "sim/DrillScenarioDefinition.h"

namespace orvane {

class LocalizedFormatter;

// What the death card, the suggestion chips and the practice and weakness
// panels write and decide, so the widgets only lay it out.
class MistakePanelTexts {
public:
    static constexpr std::string_view deathSignatureTitle = "Death signature";
    static constexpr std::string_view noPatternSentence =
        "Your recent deaths don't share one pattern yet \u2014 each died a different way.";
    static constexpr std::string_view supplyNote =
        "Supply state is inferred from usage \u2014 the pack count left at death isn't recorded.";
    static constexpr std::string_view comingLaterHelp =
        "A targeted drill for this mechanic is coming in a later stage.";
    static constexpr std::string_view noGateClearedYet =
        "No weakness has cleared its sample gate yet \u2014 keep playing.";
    static constexpr std::string_view noRankedRows =
        "No mechanic has enough measured chances to rate honestly yet. Keep logging attempts \u2014 a weakness "
        "appears once its sample gate is met.";
    static constexpr std::string_view rankedDetail = "Ranked from your recent attempts and drills";
    static constexpr std::string_view gatheringDetail = "Still gathering samples";

    // "3 recent deaths" or "2 of 20 recent deaths"; nothing while hidden.
    static std::optional<std::string> deathSignatureDetail(const DeathSignatureReport& report);

    // "<abbreviated date, short time> · region <id>"
    static std::string suggestionDetail(const DeathAttemptSuggestion& suggestion, const LocalizedFormatter& formatter);
    static std::string_view logButtonTitle(bool isLogging);

    // Only the first targeted drill counts: the authored kinds list a shipped one first.
    static bool canPractice(const WeaknessRow& row, const std::set<std::string>& availableDrillSlugs);
    static std::string practiceHelp(const WeaknessRow& row, bool canPractice);
    // "Inferred: " and the assumption, for a row that has one.
    static std::optional<std::string> assumptionHelp(const WeaknessRow& row);

    // "<kind> · <sample gate line>"
    static std::string sampleLine(const WeaknessInsufficientSample& sample);
    static std::string rankLabel(std::size_t rank);
    static std::string launchTitle(const DrillScenarioDefinition& scenario);
    static std::string launchAccessibleLabel(std::string_view kindName, const DrillScenarioDefinition& scenario);

    static FactSource badgeSource(MistakeSourceGrade grade);

    static std::string_view trendSymbol(WeaknessTrendDirection direction);
    static ColorToken trendColor(WeaknessTrendDirection direction);
    // "Trend: " and the direction's word.
    static std::string trendLabel(WeaknessTrendDirection direction);
};

}  // namespace orvane
