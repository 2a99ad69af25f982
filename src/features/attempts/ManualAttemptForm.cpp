/*
 * Turns the typed fields of a hand-logged attempt into a checked entry, one save at a time. A save
 * has two steps: `beginSave` marks the form as saving, checks wave and duration and hands back the
 * entry; once the store has answered, the caller passes the result to `finishSave`, which lifts
 * the mark. Until then `canSave` refuses a second start. A refused field lifts the mark at once
 * and leaves its message for the banner.
 */
#include "features/attempts/ManualAttemptForm.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "foundation/UnicodeWhitespace.h"

namespace orvane {

// The catalogue is copied into `catalog_` before the parameter is moved into `titles_`. Members
// initialise in declaration order, so swapping the two in the class would copy from a moved-from
// catalogue.
ManualAttemptForm::ManualAttemptForm(EncounterCatalog catalog, std::optional<std::string> preferredEncounterSlug)
    : catalog_(catalog), titles_(std::move(catalog)), preferred_(std::move(preferredEncounterSlug)) {}

void ManualAttemptForm::seedDefaults() {
    if (!encounterSlug.empty()) {
        return;
    }
    if (preferred_) {
        const bool known =
            std::any_of(catalog_.encounters.begin(), catalog_.encounters.end(),
                        [&](const EncounterDefinition& encounter) { return encounter.slug == *preferred_; });
        if (known) {
            encounterSlug = *preferred_;
            return;
        }
    }
    // With an empty catalogue the slug stays empty, which also keeps `canSave` false.
    encounterSlug = catalog_.encounters.empty() ? std::string() : catalog_.encounters.front().slug;
}

const EncounterDefinition* ManualAttemptForm::selectedEncounter() const {
    for (const auto& encounter : catalog_.encounters) {
        if (encounter.slug == encounterSlug) {
            return &encounter;
        }
    }
    return nullptr;
}

bool ManualAttemptForm::canSave(bool hasActiveProfile) const {
    return !encounterSlug.empty() && !isSaving_ && hasActiveProfile;
}

std::vector<std::string> ManualAttemptForm::encounterOptions() const {
    std::vector<std::string> slugs;
    slugs.reserve(catalog_.encounters.size());
    for (const auto& encounter : catalog_.encounters) {
        slugs.push_back(encounter.slug);
    }
    return slugs;
}

std::string ManualAttemptForm::encounterOptionLabel(const std::string& slug) const {
    return titles_.encounterTitle(slug);
}

std::vector<AttemptOutcome> ManualAttemptForm::outcomeOptions() {
    return {AttemptOutcome::death, AttemptOutcome::completed, AttemptOutcome::abandoned};
}

std::string ManualAttemptForm::outcomeOptionLabel(AttemptOutcome outcome) {
    return AttemptFilters::outcomeOptionLabel(outcome);
}

std::string ManualAttemptForm::wavePlaceholder() const {
    const auto* encounter = selectedEncounter();
    return encounter != nullptr ? fmt::format("1–{}", encounter->maxWave) : std::string("Wave");
}

std::string ManualAttemptForm::saveTitle() const { return isSaving_ ? "Saving…" : "Save attempt"; }

std::optional<ManualAttemptForm::Banner> ManualAttemptForm::banner(bool hasActiveProfile) const {
    if (localIssue_) {
        return Banner{"Could not save attempt", *localIssue_};
    }
    if (!hasActiveProfile) {
        return Banner{"No active profile", "Create or select a profile before logging an attempt."};
    }
    return std::nullopt;
}

// An empty field and a refused one both come back without a value; only `empty` tells them apart.
// Signs, decimal points and inner spaces are refused, so "-5" and "1.5" fail while "007" reads as
// 7.
ManualAttemptForm::WholeNumber ManualAttemptForm::readWholeNumber(std::string_view text) {
    const auto trimmed = whitespace::trim(text);
    if (trimmed.empty()) {
        return {true, std::nullopt};
    }
    std::int64_t value = 0;
    for (const char c : trimmed) {
        if (c < '0' || c > '9') {
            return {};
        }
        // Builds the value digit by digit, "42" going 0, 4, 42; a number past 9223372036854775807
        // is refused instead of overflowing.
        if (__builtin_mul_overflow(value, std::int64_t{10}, &value) ||
            __builtin_add_overflow(value, std::int64_t{c - '0'}, &value)) {
            return {};
        }
    }
    return {false, value};
}

std::optional<ManualAttemptEntry> ManualAttemptForm::refuse(std::string message) {
    localIssue_ = std::move(message);
    isSaving_ = false;
    return std::nullopt;
}

std::optional<ManualAttemptEntry> ManualAttemptForm::beginSave(bool hasActiveProfile) {
    if (!canSave(hasActiveProfile)) {
        return std::nullopt;
    }
    isSaving_ = true;
    localIssue_.reset();

    const auto wave = readWholeNumber(waveText);
    if (!wave.empty && !wave.value) {
        return refuse(std::string(waveRefusal));
    }
    if (wave.value) {
        // The maximum itself is allowed: with 63 waves, 63 passes and 64 is refused. When the slug
        // matches no catalogue encounter there is no upper limit to check.
        if (const auto* encounter = selectedEncounter(); encounter != nullptr && *wave.value > encounter->maxWave) {
            return refuse(
                fmt::format("Wave {} is above {}'s max ({}).", *wave.value, encounter->title, encounter->maxWave));
        }
    }
    const auto minutes = readWholeNumber(durationMinutesText);
    std::optional<std::int64_t> seconds;
    // An empty field leaves the duration absent, "25" becomes 1500 seconds, and minutes too large
    // to multiply by 60 are refused like any other bad text.
    if (!minutes.empty) {
        std::int64_t product = 0;
        if (!minutes.value || __builtin_mul_overflow(*minutes.value, std::int64_t{60}, &product)) {
            return refuse(std::string(durationRefusal));
        }
        seconds = product;
    }
    const auto trimmedNotes = whitespace::trim(notes);
    return ManualAttemptEntry{
        encounterSlug, outcome, wave.value, seconds,
        trimmedNotes.empty() ? std::nullopt : std::optional<std::string>(std::string(trimmedNotes))};
}

// The saving mark is lifted on success and failure alike, so a failed save can be retried with the
// typed fields still in place.
bool ManualAttemptForm::finishSave(const ManualAttemptSaveResult& result) {
    isSaving_ = false;
    if (result.attempt) {
        return true;
    }
    localIssue_ = result.failure.value_or(std::string(genericFailure));
    return false;
}

}  // namespace orvane
