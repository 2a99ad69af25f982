/*
 * Drives a ManualAttemptForm through its life without any UI: seed defaults from a catalog, set
 * the public text fields, call beginSave, then hand the result to finishSave. beginSave validates
 * and converts the text, and either returns an entry and marks the form as saving, or returns
 * nothing and records a local issue that the banner reports. finishSave ends the saving state, so
 * the order of the two calls matters when one form is saved repeatedly. The bool passed to
 * canSave, beginSave and banner says whether a profile is active.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/attempts/ManualAttemptForm.h"

namespace orvane {
namespace {

// "inferno" is second on purpose: a form seeded with it must have honoured the preference, since
// the fallback is the first entry. The 63 and 69 act as the highest wave accepted for each
// encounter.
EncounterCatalog sheetCatalog() {
    return EncounterCatalog{
        {{"fight-caves", "TzHaar Fight Cave", {9551}, 63, "", {}}, {"inferno", "The Inferno", {9043}, 69, "", {}}}};
}

TEST(ManualAttemptSheetForm, SeedsThePreferredEncounterElseTheFirstAndKeepsAChoice) {
    ManualAttemptForm preferred(sheetCatalog(), "inferno");
    preferred.seedDefaults();
    EXPECT_EQ(preferred.encounterSlug, "inferno");

    // Both a preferred slug that is absent from the catalog and no preference at all fall back to
    // the first entry. Seeding again must not overwrite a choice already made, so repeated calls
    // are harmless.
    for (const std::optional<std::string>& slug :
         {std::optional<std::string>("colosseum"), std::optional<std::string>()}) {
        ManualAttemptForm form(sheetCatalog(), slug);
        form.seedDefaults();
        EXPECT_EQ(form.encounterSlug, "fight-caves");
        form.encounterSlug = "inferno";
        form.seedDefaults();
        EXPECT_EQ(form.encounterSlug, "inferno");
    }

    // With no encounters even a stated preference is dropped. The slug stays empty, which blocks
    // saving despite the active profile, and the placeholder has no maximum to show.
    ManualAttemptForm empty(EncounterCatalog{}, "inferno");
    empty.seedDefaults();
    EXPECT_EQ(empty.encounterSlug, "");
    EXPECT_FALSE(empty.canSave(true));
    EXPECT_EQ(empty.wavePlaceholder(), "Wave");
}

TEST(ManualAttemptSheetForm, MenusPlaceholderAndBanner) {
    ManualAttemptForm form(EncounterCatalog{{{"fight-caves", "TzHaar Fight Cave", {}, 63, "", {}}}}, std::nullopt);
    form.seedDefaults();
    EXPECT_EQ(form.outcome, AttemptOutcome::death);
    std::vector<std::string> outcomes;
    for (const auto outcome : ManualAttemptForm::outcomeOptions()) {
        outcomes.push_back(ManualAttemptForm::outcomeOptionLabel(outcome));
    }
    EXPECT_EQ(outcomes, (std::vector<std::string>{"Death", "Completed", "Abandoned"}));
    EXPECT_EQ(form.encounterOptionLabel("fight-caves"), "TzHaar Fight Cave");
    // A slug missing from the catalog still gets a readable label: hyphens become spaces and each
    // word is recased, so "AMASCUT" turns into "Amascut".
    EXPECT_EQ(form.encounterOptionLabel("tombs-of-AMASCUT"), "Tombs Of Amascut");
    EXPECT_EQ(form.wavePlaceholder(), "1–63");
    EXPECT_EQ(form.saveTitle(), "Save attempt");

    EXPECT_FALSE(form.banner(true).has_value());
    EXPECT_EQ(form.banner(false), (ManualAttemptForm::Banner{"No active profile",
                                                             "Create or select a profile before logging an attempt."}));
    EXPECT_FALSE(form.canSave(false));
    EXPECT_TRUE(form.canSave(true));
}

TEST(ManualAttemptSheetForm, NumberFieldsAcceptOnlyPlainDigits) {
    // The wave and minutes strings are typed input; wave_ and seconds are the values expected in
    // the entry, and refusal is the expected issue, or nullopt when the save may go ahead.
    struct Case {
        std::string wave;
        std::string minutes;
        std::optional<std::string> refusal;
        std::optional<std::int64_t> wave_;
        std::optional<std::int64_t> seconds;
    };
    // Blank text means "not given" and is no error, while zero minutes is kept as a real 0.
    // Non-ASCII digits are refused like letters. The last two rows sit at the 64-bit limit for
    // seconds: 153722867280912930 * 60 = 9223372036854775800 fits, and one more minute would
    // overflow, so it is refused rather than wrapped.
    const std::vector<Case> cases{
        {"", "", std::nullopt, std::nullopt, std::nullopt},
        {"  \n", " ", std::nullopt, std::nullopt, std::nullopt},
        {" 12 ", "45", std::nullopt, 12, 2700},
        {"63", "0", std::nullopt, 63, 0},
        {"70", "", "Wave 70 is above TzHaar Fight Cave's max (63).", std::nullopt, std::nullopt},
        {"-3", "", "Wave must be a whole number.", std::nullopt, std::nullopt},
        {"1.5", "", "Wave must be a whole number.", std::nullopt, std::nullopt},
        {"12 waves", "", "Wave must be a whole number.", std::nullopt, std::nullopt},
        {"\u0661\u0662", "", "Wave must be a whole number.", std::nullopt, std::nullopt},
        {"99999999999999999999", "", "Wave must be a whole number.", std::nullopt, std::nullopt},
        {"", "1.5", "Duration must be a whole number of minutes.", std::nullopt, std::nullopt},
        {"", "-3", "Duration must be a whole number of minutes.", std::nullopt, std::nullopt},
        {"", "153722867280912931", "Duration must be a whole number of minutes.", std::nullopt, std::nullopt},
        {"", "153722867280912930", std::nullopt, std::nullopt, 9'223'372'036'854'775'800},
    };
    for (const auto& c : cases) {
        ManualAttemptForm form(sheetCatalog(), std::nullopt);
        form.seedDefaults();
        form.waveText = c.wave;
        form.durationMinutesText = c.minutes;
        const auto entry = form.beginSave(true);
        EXPECT_EQ(form.localIssue(), c.refusal) << c.wave << " / " << c.minutes;
        // A refusal must leave the form out of the saving state, otherwise the user could not
        // correct the field and try again.
        if (c.refusal) {
            EXPECT_FALSE(entry.has_value());
            EXPECT_FALSE(form.isSaving());
            EXPECT_EQ(form.banner(true)->title, "Could not save attempt");
            continue;
        }
        ASSERT_TRUE(entry.has_value()) << c.wave << " / " << c.minutes;
        EXPECT_TRUE(form.isSaving());
        EXPECT_EQ(form.saveTitle(), "Saving…");
        EXPECT_FALSE(form.canSave(true));
        EXPECT_EQ(entry->deepestWave, c.wave_);
        EXPECT_EQ(entry->durationSeconds, c.seconds);
    }
}

TEST(ManualAttemptSheetForm, NotesAreTrimmedAndAFailedSaveKeepsTheFields) {
    ManualAttemptForm form(sheetCatalog(), std::nullopt);
    form.seedDefaults();
    form.notes = " \n\t ";
    // Notes of pure whitespace become nullopt instead of an empty string. This call also starts a
    // save, which the next line has to finish before another can begin.
    EXPECT_FALSE(form.beginSave(true)->notes.has_value());
    // Neither a stored attempt nor an error text is supplied, so the form falls back to its
    // generic message.
    EXPECT_FALSE(form.finishSave({std::nullopt, std::nullopt}));
    EXPECT_EQ(form.localIssue(), "Save failed.");

    form.notes = "  died to the healers \n";
    form.waveText = "40";
    const auto entry = form.beginSave(true);
    ASSERT_TRUE(entry.has_value());
    EXPECT_FALSE(form.localIssue().has_value());  // cleared by the new save
    EXPECT_EQ(entry->notes, "died to the healers");
    EXPECT_FALSE(form.finishSave({std::nullopt, std::string("database is locked")}));
    EXPECT_EQ(form.localIssue(), "database is locked");
    EXPECT_EQ(form.waveText, "40");
    EXPECT_TRUE(form.canSave(true));

    // The failed save released the form, so a retry works without refilling any field.
    EXPECT_TRUE(form.beginSave(true).has_value());
    EXPECT_FALSE(form.beginSave(true).has_value());  // one save at a time
    CombatAttempt stored;
    stored.id = "new";
    EXPECT_TRUE(form.finishSave({stored, std::nullopt}));
}

}  // namespace
}  // namespace orvane
