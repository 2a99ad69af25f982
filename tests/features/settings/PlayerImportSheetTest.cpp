/*
 * Checks the sheet that lets a player decide what happens to each profile in an import file. The
 * sheet takes the file's envelope and the local profiles, offers one card per entry, records
 * choices by card position and turns them into import plans. Skipped entries yield no plan.
 */
#include <gtest/gtest.h>

#include "features/settings/PlayerImportSheet.h"

namespace orvane {
namespace {

// The list sizes are picked so that the summary line shows a singular, a plural and a zero.
PlayerProfileExport entry(const std::string& id, const std::string& name, std::optional<std::string> rsn) {
    PlayerProfileExport value;
    value.profile = {id, name, std::move(rsn), AccountType::main, false, false, {}, {}};
    value.snapshots.resize(1);
    value.goals.resize(2);
    value.routines.resize(1);
    for (int i = 0; i < 12; ++i) {
        // The keys must differ, or later writes would replace earlier ones and the count would
        // stay below 12.
        value.settings["key" + std::to_string(i)] = "1";
    }
    return value;
}

PlayerProfile local(const std::string& id, const std::string& name) {
    return {id, name, std::nullopt, AccountType::main, false, false, {}, {}};
}

TEST(PlayerImportSheetTest, CardsOffersAndPlans) {
    PlayerDataExportEnvelope envelope;
    envelope.profiles = {entry("x", "Iron", "IronBtw"), entry("y", "Alt", std::nullopt)};
    PlayerImportSheet sheet(envelope, {local("a", "Main"), local("b", "Alt")});

    const auto cards = sheet.cards();
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0].rsnLine, "IronBtw");
    EXPECT_EQ(cards[1].rsnLine, "No RSN");
    EXPECT_EQ(cards[0].summaryLine,
              "1 snapshot \u00B7 0 facts \u00B7 2 goals \u00B7 1 routine \u00B7 0 timers \u00B7 12 settings");
    // Local profiles are offered in the order given, between the fixed first and last options.
    // Their ids serve as the option values.
    EXPECT_EQ(cards[0].options,
              (std::vector<PlayerImportSheet::Option>{
                  {"Import as new profile", "as-new"}, {"Replace Main", "a"}, {"Replace Alt", "b"}, {"Skip", "skip"}}));
    EXPECT_EQ(cards[0].choice, "as-new");
    EXPECT_TRUE(sheet.hasImports());

    sheet.choose(0, "skip");
    sheet.choose(1, "skip");
    EXPECT_FALSE(sheet.hasImports());
    EXPECT_TRUE(sheet.plans().empty());

    sheet.choose(1, "b");
    EXPECT_TRUE(sheet.hasImports());
    // Entry 0 is still skipped, so the single plan pairs entry 1 with the local profile it
    // replaces.
    EXPECT_EQ(sheet.plans(),
              (std::vector<PlayerImportPlan>{{envelope.profiles[1], PlayerProfileImportMode::replaceExisting("b")}}));
}

TEST(PlayerImportSheetTest, EntriesWithTheSameProfileIdKeepSeparateChoices) {
    PlayerDataExportEnvelope envelope;
    envelope.profiles = {entry("x", "One", std::nullopt), entry("x", "Two", std::nullopt)};
    PlayerImportSheet sheet(envelope, {});
    // Choices go by position: if they were stored by profile id, this skip would drop both
    // entries.
    sheet.choose(0, "skip");
    const auto plans = sheet.plans();
    ASSERT_EQ(plans.size(), 1u);
    EXPECT_EQ(plans[0].entry.profile.name, "Two");
    EXPECT_TRUE(plans[0].mode.isNewProfile());
    EXPECT_TRUE(PlayerImportSheet(PlayerDataExportEnvelope{}, {}).cards().empty());
    EXPECT_FALSE(PlayerImportSheet(PlayerDataExportEnvelope{}, {}).hasImports());
}

}  // namespace
}  // namespace orvane
