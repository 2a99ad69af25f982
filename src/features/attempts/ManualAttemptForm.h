#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "events/EncounterCatalog.h"
#include "events/EncounterDefinition.h"
#include "features/attempts/AttemptFilters.h"
#include "features/attempts/ManualAttemptEntry.h"
#include "features/attempts/ManualAttemptSaveResult.h"
#include "records/attempts/AttemptOutcome.h"

namespace orvane {

// The manual attempt sheet's state and rules: the encounter it seeds, the
// menus' options and labels, when Save may be pressed, the number fields'
// reading and the banner. The sheet only binds widgets to it.
class ManualAttemptForm {
public:
    struct Banner {
        std::string title;
        std::string message;
        friend bool operator==(const Banner&, const Banner&) = default;
    };

    // A number field after trimming: empty, a whole number, or refused.
    struct WholeNumber {
        bool empty = false;
        std::optional<std::int64_t> value;  // set for a plain run of ASCII digits that fits 64 bits
    };

    ManualAttemptForm(EncounterCatalog catalog, std::optional<std::string> preferredEncounterSlug);
    ManualAttemptForm(const ManualAttemptForm&) = delete;
    ManualAttemptForm& operator=(const ManualAttemptForm&) = delete;

    std::string encounterSlug;
    AttemptOutcome outcome = AttemptOutcome::death;
    std::string waveText;
    std::string durationMinutesText;
    std::string notes;

    bool isSaving() const { return isSaving_; }
    const std::optional<std::string>& localIssue() const { return localIssue_; }
    const std::optional<std::string>& preferredEncounterSlug() const { return preferred_; }

    // Run whenever the sheet shows: keeps a chosen encounter, else the
    // preferred one when the catalogue holds it, else the first (or "").
    void seedDefaults();
    const EncounterDefinition* selectedEncounter() const;
    bool canSave(bool hasActiveProfile) const;

    std::vector<std::string> encounterOptions() const;
    // The encounter's title, else the slug's words capitalised.
    std::string encounterOptionLabel(const std::string& slug) const;
    static std::vector<AttemptOutcome> outcomeOptions();  // never in progress
    static std::string outcomeOptionLabel(AttemptOutcome outcome);
    // "1–63" for an encounter of 63 waves, "Wave" with none selected.
    std::string wavePlaceholder() const;
    std::string saveTitle() const;
    // The save failure, else the missing profile, else nothing.
    std::optional<Banner> banner(bool hasActiveProfile) const;

    static WholeNumber readWholeNumber(std::string_view text);

    // Starts a save: none (and nothing to write) when Save may not be pressed
    // or a field is refused, with the reason in `localIssue`; otherwise the
    // entry to store, and the form counts as saving.
    std::optional<ManualAttemptEntry> beginSave(bool hasActiveProfile);
    // Ends a save: true when the attempt was stored (the sheet closes);
    // otherwise the failure text, or "Save failed.", becomes the issue.
    bool finishSave(const ManualAttemptSaveResult& result);

    static constexpr std::string_view waveRefusal = "Wave must be a whole number.";
    static constexpr std::string_view durationRefusal = "Duration must be a whole number of minutes.";
    static constexpr std::string_view genericFailure = "Save failed.";

private:
    std::optional<ManualAttemptEntry> refuse(std::string message);

    EncounterCatalog catalog_;
    AttemptFilters titles_;
    std::optional<std::string> preferred_;
    bool isSaving_ = false;
    std::optional<std::string> localIssue_;
};

}  // namespace orvane
