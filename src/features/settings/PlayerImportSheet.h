#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "records/export/PlayerDataExportEnvelope.h"
#include "records/export/PlayerImportPlan.h"
#include "records/export/PlayerImportSummary.h"
#include "records/profiles/PlayerProfile.h"

namespace orvane {

// What the import confirmation sheet shows and the plans it builds: one card
// per profile entry of the file, each with a choice of where it lands.
// Choices are kept by the entry's position, so a file that lists one profile
// id twice still gets a choice per entry.
class PlayerImportSheet {
public:
    static constexpr std::string_view title = "Import Player Data";
    static constexpr std::string_view explanation =
        "Choose how each exported profile should land in your local database.";
    static constexpr std::string_view failureTitle = "Import failed";
    static constexpr std::string_view asNewChoice = "as-new";
    static constexpr std::string_view skipChoice = "skip";

    struct Option {
        std::string label;
        std::string choice;

        friend bool operator==(const Option&, const Option&) = default;
    };

    struct Card {
        std::string profileName;
        // The RSN, or "No RSN".
        std::string rsnLine;
        std::string summaryLine;
        // "Import as new profile", "Replace <name>" per local profile, "Skip".
        std::vector<Option> options;
        std::string choice;

        friend bool operator==(const Card&, const Card&) = default;
    };

    // The decoded file, shared rather than copied: a large record is never
    // copied on the window's thread.
    using SharedEnvelope = std::shared_ptr<const PlayerDataExportEnvelope>;

    // Every entry starts as a new profile; `localProfiles` are the replacement targets, in order.
    PlayerImportSheet(PlayerDataExportEnvelope envelope, std::vector<PlayerProfile> localProfiles);
    PlayerImportSheet(SharedEnvelope envelope, std::vector<PlayerProfile> localProfiles);

    const SharedEnvelope& envelope() const { return envelope_; }
    const std::vector<std::string>& choices() const { return choices_; }

    std::vector<Card> cards() const;
    void choose(std::size_t entry, std::string choice);
    // Import is offered only while at least one entry is not skipped.
    bool hasImports() const;
    // The plans in file order: skipped entries leave none.
    std::vector<PlayerImportPlan> plans() const;
    // The same for a file and its choices, callable off the window's thread
    // (each plan copies its entry).
    static std::vector<PlayerImportPlan> plans(const PlayerDataExportEnvelope& envelope,
                                               const std::vector<std::string>& choices);

    // "1 snapshots · 0 facts · 2 goals · 1 routines · 0 timers · 12 settings"
    static std::string summaryLine(const PlayerImportSummary& summary);

private:
    SharedEnvelope envelope_;
    std::vector<PlayerProfile> localProfiles_;
    std::vector<std::string> choices_;
};

}  // namespace orvane
