/*
 * Holds the import choices for an export: one choice string per profile in the envelope, matched
 * by index. `cards` offers the options with the current choice, `choose` changes one entry, and
 * `plans` turns the entries that are not skipped into import plans. A choice is one of two
 * reserved values or the id of a local profile to replace.
 */
#include "features/settings/PlayerImportSheet.h"

#include <algorithm>

namespace orvane {

// Wraps the envelope in a shared pointer and leaves the rest to the constructor below.
PlayerImportSheet::PlayerImportSheet(PlayerDataExportEnvelope envelope, std::vector<PlayerProfile> localProfiles)
    : PlayerImportSheet(std::make_shared<const PlayerDataExportEnvelope>(std::move(envelope)),
                        std::move(localProfiles)) {}

// A null envelope becomes an empty one, so the other methods can dereference it freely. `choices_`
// is sized from `envelope_`, as the parameter has been moved from by then; `envelope_` must
// therefore be initialised first. Each profile starts as a new import.
PlayerImportSheet::PlayerImportSheet(SharedEnvelope envelope, std::vector<PlayerProfile> localProfiles)
    : envelope_(envelope ? std::move(envelope) : std::make_shared<const PlayerDataExportEnvelope>()),
      localProfiles_(std::move(localProfiles)),
      choices_(envelope_->profiles.size(), std::string(asNewChoice)) {}

std::string PlayerImportSheet::summaryLine(const PlayerImportSummary& summary) {
    // "1 timer", "2 timers": the noun is given in the singular.
    const auto part = [](std::int64_t count, const char* noun) {
        // Only exactly 1 is singular, so zero reads "0 timers".
        return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
    };
    const std::string separator = " \u00B7 ";
    return part(summary.snapshotCount, "snapshot") + separator + part(summary.factCount, "fact") + separator +
           part(summary.goalCount, "goal") + separator + part(summary.routineCount, "routine") + separator +
           part(summary.growTimerCount, "timer") + separator + std::to_string(summary.settingsCount) +
           (summary.settingsCount == 1 ? " setting" : " settings");
}

std::vector<PlayerImportSheet::Card> PlayerImportSheet::cards() const {
    // The same list serves each card, since the choices depend on the local profiles and not on
    // the entry being imported.
    std::vector<Option> options{{"Import as new profile", std::string(asNewChoice)}};
    for (const auto& profile : localProfiles_) {
        options.push_back({"Replace " + profile.name, profile.id});
    }
    options.push_back({"Skip", std::string(skipChoice)});

    std::vector<Card> cards;
    for (std::size_t i = 0; i < envelope_->profiles.size(); ++i) {
        const auto summary = PlayerImportSummary::from(envelope_->profiles[i]);
        cards.push_back(
            {summary.profileName, summary.rsn.value_or("No RSN"), summaryLine(summary), options, choices_[i]});
    }
    return cards;
}

void PlayerImportSheet::choose(std::size_t entry, std::string choice) {
    // An entry out of range is ignored. The choice itself is not checked against the offered
    // options, so callers should pass a value taken from a card.
    if (entry < choices_.size()) {
        choices_[entry] = std::move(choice);
    }
}

bool PlayerImportSheet::hasImports() const {
    // False for an envelope without profiles as well, because there is no choice to find.
    return std::any_of(choices_.begin(), choices_.end(), [](const auto& choice) { return choice != skipChoice; });
}

std::vector<PlayerImportPlan> PlayerImportSheet::plans() const { return plans(*envelope_, choices_); }

std::vector<PlayerImportPlan> PlayerImportSheet::plans(const PlayerDataExportEnvelope& envelope,
                                                       const std::vector<std::string>& choices) {
    std::vector<PlayerImportPlan> plans;
    // Stops at the shorter of the two lists, so a profile without a choice gets no plan and a
    // surplus choice is ignored.
    for (std::size_t i = 0; i < choices.size() && i < envelope.profiles.size(); ++i) {
        const auto& choice = choices[i];
        if (choice == skipChoice) {
            continue;
        }
        // Whatever is not a reserved value is taken as the id of the local profile to replace.
        plans.push_back({envelope.profiles[i], choice == asNewChoice
                                                    ? PlayerProfileImportMode::asNewProfile()
                                                    : PlayerProfileImportMode::replaceExisting(choice)});
    }
    return plans;
}

}  // namespace orvane
