/*
 * Checks the form that collects a first profile, from its sample values to the outcome of storing
 * it. beginCreate hands out a request and marks the form busy, and finishCreate ends that state
 * and keeps or drops the failure text. A further request is possible only after finishCreate.
 */
#include "features/shell/ProfileSetupForm.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(ProfileSetupForm, StartsWithTheSampleNameAndItsLowerCaseRsn) {
    ProfileSetupForm form;
    EXPECT_EQ(form.name, "Bronze Oak");
    EXPECT_EQ(form.rsn, "bronze oak");
    EXPECT_EQ(form.accountType, AccountType::main);
    EXPECT_EQ(form.beginCreate(), (ProfileCreationRequest{"Bronze Oak", "bronze oak", AccountType::main}));
}

TEST(ProfileSetupForm, CreateNeedsMoreThanSpacesAndTabs) {
    // Unicode spaces count as blank but a line break does not, so this rule is looser than a full
    // whitespace trim. canCreate and beginCreate must agree on each name.
    const std::vector<std::pair<std::string, bool>> cases{
        {"", false},   {" \t ", false}, {"\xC2\xA0\xE2\x80\x83", false},  // no-break and em spaces
        {"\n", true},  // a pasted line break is text; the model trims it
        {" a ", true},
    };
    for (const auto& [name, allowed] : cases) {
        ProfileSetupForm form;
        form.name = name;
        EXPECT_EQ(form.canCreate(), allowed) << '"' << name << '"';
        EXPECT_EQ(form.beginCreate().has_value(), allowed) << '"' << name << '"';
    }
}

TEST(ProfileSetupForm, HandsOverTheRawTextsAndNoRsnOnlyWhenEmpty) {
    ProfileSetupForm form;
    form.name = "  Iron Lass ";
    form.rsn = "  ";
    form.accountType = AccountType::groupIronman;
    // Nothing is trimmed here: an RSN of two spaces is handed over as it is, and only an empty
    // text becomes no RSN.
    EXPECT_EQ(form.beginCreate(), (ProfileCreationRequest{"  Iron Lass ", "  ", AccountType::groupIronman}));

    ProfileSetupForm empty;
    empty.rsn.clear();
    EXPECT_EQ(empty.beginCreate()->rsn, std::nullopt);
}

TEST(ProfileSetupForm, IgnoresASecondPressAndShowsWhyTheSheetStayed) {
    ProfileSetupForm form;
    ASSERT_TRUE(form.beginCreate());
    EXPECT_TRUE(form.isCreating());
    EXPECT_FALSE(form.beginCreate());

    form.finishCreate(true, "The player database is locked.");
    EXPECT_FALSE(form.isCreating());
    EXPECT_EQ(form.failureText(), "The player database is locked.");

    // Pressing again clears the old reason; a stored profile leaves none.
    ASSERT_TRUE(form.beginCreate());
    EXPECT_EQ(form.failureText(), std::nullopt);
    // The first argument says whether the sheet is still needed. With false the message is
    // ignored, even though one is passed.
    form.finishCreate(false, "stale start-up text");
    EXPECT_EQ(form.failureText(), std::nullopt);
}

TEST(ProfileSetupForm, LabelsAccountTypesWordByWord) {
    EXPECT_EQ(ProfileSetupForm::accountTypeLabel(AccountType::main), "Main");
    EXPECT_EQ(ProfileSetupForm::accountTypeLabel(AccountType::hardcoreIronman), "Hardcore Ironman");
    EXPECT_EQ(ProfileSetupForm::accountTypeLabel(AccountType::groupIronman), "Group Ironman");
}

}  // namespace
}  // namespace orvane
