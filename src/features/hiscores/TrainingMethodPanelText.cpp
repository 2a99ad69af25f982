/*
 * Turns one ranked training method into the strings and flags its panel shows, and decides which
 * addresses may be opened outside the program. make copies what is already text and passes grouped
 * numbers through the given formatter; the hours go through fmt instead.
 */
#include "features/hiscores/TrainingMethodPanelText.h"

#include <fmt/format.h>

#include "foundation/UnicodeCase.h"
#include "kit/LocalizedFormatter.h"

namespace orvane {

TrainingMethodPanelText TrainingMethodPanelText::make(const RankedTrainingMethod& ranked,
                                                      const LocalizedFormatter& formatter) {
    TrainingMethodPanelText text;
    text.name = ranked.method.name;
    text.showsUnverified = ranked.method.isUnverified;
    text.rate =
        formatter.grouped(ranked.method.xpHrLow) + "\u2013" + formatter.grouped(ranked.method.xpHrHigh) + " XP/hr";
    if (ranked.hoursLow && ranked.hoursHigh) {
        text.hours = fmt::format("~{:.1f}\u2013{:.1f} hours", *ranked.hoursLow, *ranked.hoursHigh);
    }
    // The low figure alone is enough, since the ranking sets both cost ends to the same value.
    text.gpCost = ranked.gpCostLow ? "GP cost \u2248 " + formatter.grouped(*ranked.gpCostLow) + " (from gp/xp)"
                                   : "GP cost: not curated for this method";
    // Each case words the verdict already reached by the ranking; nothing is evaluated again here.
    switch (ranked.eligibility.kind) {
        case EligibilityState::Kind::eligible:
            text.eligibility = "Eligible";
            break;
        case EligibilityState::Kind::unknown:
            text.eligibility = "Eligibility unknown \u2014 sync hiscores / quests";
            break;
        case EligibilityState::Kind::missing: {
            text.eligibility = "Missing: ";
            for (std::size_t index = 0; index < ranked.eligibility.shortfalls.size(); ++index) {
                // The separator goes before every entry but the first, so two shortfalls read
                // "Missing: A, B".
                text.eligibility += (index == 0 ? "" : ", ") + ranked.eligibility.shortfalls[index];
            }
            break;
        }
    }
    text.isEligible = ranked.isEligible();
    text.wikiURL = ranked.method.wikiURL;
    return text;
}

bool TrainingMethodPanelText::opensExternally(const std::string& address) {
    const std::string lowered = unicodeLowercased(address);
    for (const std::string_view scheme : {std::string_view("http://"), std::string_view("https://")}) {
        if (lowered.starts_with(scheme) && lowered.size() > scheme.size()) {
            return true;
        }
    }
    return false;
}

}  // namespace orvane
