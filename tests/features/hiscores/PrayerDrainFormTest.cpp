/*
 * Checks the form behind the prayer drain tool, from the text a user types to the text of the
 * result panel. The fields stay raw strings and are read when panelText is called, so a test edits
 * the strings and then compares the panel. The number fields keep only numerals, which decides how
 * signs, points and stray letters are read. Prefilling from a hiscores snapshot or applying a gear
 * preset writes into the same strings and returns false, with the fields untouched, if there is
 * nothing to take.
 */
#include <gtest/gtest.h>

#include "features/hiscores/PrayerDrainForm.h"
#include "features/hiscores/ToolNumberText.h"

namespace orvane {
namespace {

HiscoreSnapshot prayerFormSnapshot(std::vector<HiscoreSkill> skills) {
    HiscoreSnapshot snapshot;
    snapshot.id = "s1";
    snapshot.skills = std::move(skills);
    return snapshot;
}

// The other bonuses keep their defaults, as only the prayer bonus is summed here.
GameItemStats prayerFormItem(std::int64_t id, std::int64_t prayer) {
    GameItemStats stats;
    stats.itemID = id;
    stats.bonuses.prayer = prayer;
    return stats;
}

TEST(PrayerDrainNumberFields, KeepOnlyNumeralsAndHoldTheBound) {
    struct Case {
        const char* text;
        std::int64_t whole;
        double decimal;
    };
    // Signs and points are removed, not interpreted, so "-10" reads as 10 and "1.5" as 15. Text
    // that leaves nothing to parse gives the fallback of -1, a value no typed number can produce.
    // Too large a number gives the bound instead of the fallback, and the two bounds differ so
    // that "600" tells them apart: 500 for the whole number, 600 for the decimal one.
    const Case cases[] = {
        {"30", 30, 30},
        {"-10", 10, 10},
        {"1.5", 15, 15},
        {"30 min", 30, 30},
        {"1,23", 123, 123},
        {"", -1, -1},
        {"abc", -1, -1},
        {"007", 7, 7},
        {"000", 0, 0},
        // Arabic-Indic digits are numerals but do not parse.
        {"\u0661\u0662", -1, -1},
        {"1234567890123456789", 500, 900},
        {"99999999999999999999999", 500, 900},
        {"600", 500, 600},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToolNumberText::wholeNumber(c.text, -1, 500), c.whole) << c.text;
        EXPECT_EQ(ToolNumberText::decimalNumber(c.text, -1, 900), c.decimal) << c.text;
    }
    // The half sign counts as a numeral and stays, while the letter, the hyphen and the invalid
    // byte go. The literal is split because a 3 right after \xff would be read as part of the hex
    // escape.
    EXPECT_EQ(ToolNumberText::keptNumerals("a\u00bd-\xff"
                                           "3"),
              "\u00bd3");
}

// The untouched form has to show the calculator's example for Piety with no bonus, 99 points and
// 30 minutes. The 148.5 seconds are rounded to 149 for display.
TEST(PrayerDrainForm, StartsWithPietyAndTheWorkedExample) {
    const PrayerDrainForm form;
    const auto text = form.panelText();
    EXPECT_EQ(text.totalDrainEffect, "24");
    EXPECT_EQ(text.resistance, "60");
    EXPECT_EQ(text.secondsPerPoint, "1.50");
    EXPECT_EQ(text.drainPerSecond, "0.667");
    EXPECT_EQ(text.timeToEmpty, "2m 29s");
    EXPECT_EQ(text.doses, "36 (floor(Prayer*0.25)+7 each)");
}

TEST(PrayerDrainForm, FieldsReadAsTheToolDescribes) {
    struct Case {
        const char* what;
        // A plain function pointer is enough, since the lambdas in the table capture nothing.
        void (*edit)(PrayerDrainForm&);
        std::string resistance;
        std::optional<std::string> secondsPerPoint;
        std::optional<std::string> timeToEmpty;
        std::optional<std::string> doses;
    };
    // The signed bonus reads as +10, so resistance is 80, a point lasts 2 seconds, 99 of them last
    // 198, and 900 − 99 = 801 points take 26 doses. The nineteen-digit bonus is held at 1,000,000,
    // which gives 60 + 2,000,000, and the panel still shows finite figures. Without a prayer the
    // rates are absent, while the dose text reads 0.
    const Case cases[] = {
        {"no prayer", [](PrayerDrainForm& f) { f.selectedPrayerIDs.clear(); }, "60", std::nullopt, std::nullopt,
         "0 (floor(Prayer*0.25)+7 each)"},
        {"signed bonus", [](PrayerDrainForm& f) { f.prayerBonusText = "-10"; }, "80", "2.00", "3m 18s",
         "26 (floor(Prayer*0.25)+7 each)"},
        {"empty points", [](PrayerDrainForm& f) { f.prayerPointsText = ""; }, "60", "1.50", "0m 0s",
         "39 (floor(Prayer*0.25)+7 each)"},
        // Level 1: 7 per dose; 1101 points → 158 doses.
        {"empty level", [](PrayerDrainForm& f) { f.prayerLevelText = ""; }, "60", "1.50", "2m 29s",
         "158 (floor(Prayer*0.25)+7 each)"},
        // "1.5" reads as 15 minutes: 600 points − 99 → 17 doses.
        {"decimal minutes", [](PrayerDrainForm& f) { f.durationMinutesText = "1.5"; }, "60", "1.50", "2m 29s",
         "17 (floor(Prayer*0.25)+7 each)"},
        {"nineteen digits",
         [](PrayerDrainForm& f) {
             f.prayerBonusText = "9999999999999999999";
             f.durationMinutesText = "9999999999999999999";
         },
         "2000060", "50001.50", "1375h 2m", "384 (floor(Prayer*0.25)+7 each)"},
    };
    for (const auto& c : cases) {
        // Each row edits a fresh form, so its figures depend on that one change to the defaults.
        PrayerDrainForm form;
        c.edit(form);
        const auto text = form.panelText();
        EXPECT_EQ(text.resistance, c.resistance) << c.what;
        EXPECT_EQ(text.secondsPerPoint, c.secondsPerPoint) << c.what;
        // Only the presence is compared: both rates must appear or vanish together.
        EXPECT_EQ(text.drainPerSecond.has_value(), c.secondsPerPoint.has_value()) << c.what;
        EXPECT_EQ(text.timeToEmpty, c.timeToEmpty) << c.what;
        EXPECT_EQ(text.doses, c.doses) << c.what;
    }
}

// The result follows the catalogue and not the order in which ids were picked, so protect-magic
// comes first. An id the catalogue doesn't hold is dropped without an error.
TEST(PrayerDrainForm, KeepsSelectionsInCatalogueOrder) {
    PrayerDrainForm form;
    form.selectedPrayerIDs = {"augury", "protect-magic", "not-a-prayer"};
    const auto chosen = form.selectedPrayers();
    ASSERT_EQ(chosen.size(), 2u);
    EXPECT_EQ(chosen[0].id, "protect-magic");
    EXPECT_EQ(chosen[1].id, "augury");
    EXPECT_EQ(PrayerDrainForm::checkboxLabel(chosen[1]), "Augury (24)");
}

// The skill name must match exactly, unlike in the snapshot comparison, so "prayer" is ignored. If
// two rows match, the first one counts, here 77 and not 10, and it fills both the points and the
// level.
TEST(PrayerDrainForm, PrefillTakesTheExactPrayerSkillOnly) {
    PrayerDrainForm form;
    form.prayerPointsText = "12";
    EXPECT_FALSE(form.prefillFromHiscores(std::nullopt));
    EXPECT_FALSE(form.prefillFromHiscores(prayerFormSnapshot({{"prayer", std::nullopt, 50, 0}})));
    EXPECT_EQ(form.prayerPointsText, "12");
    EXPECT_EQ(form.prayerLevelText, "99");
    EXPECT_TRUE(form.prefillFromHiscores(
        prayerFormSnapshot({{"Prayer", std::nullopt, 77, 0}, {"Prayer", std::nullopt, 10, 0}})));
    EXPECT_EQ(form.prayerPointsText, "77");
    EXPECT_EQ(form.prayerLevelText, "77");
}

TEST(PrayerDrainForm, PresetSumsKnownItemsAndNeverShowsANegativeBonus) {
    DpsLoadoutPreset gear;
    gear.id = "p1";
    gear.name = "Slayer";
    // The cape has no stats row below and adds nothing to the sum, so the bonus is 3 + 4 = 7.
    gear.loadout = {{DpsEquipmentSlot::head, 10}, {DpsEquipmentSlot::body, 20}, {DpsEquipmentSlot::cape, 99}};
    DpsLoadoutPreset cursed = gear;
    cursed.id = "p2";
    cursed.loadout = {{DpsEquipmentSlot::head, 30}};
    cursed.levels.prayer = 70;
    const std::vector<DpsLoadoutPreset> presets{gear, cursed};
    // Item 10 twice: the first row counts.
    const std::vector<GameItemStats> stats{prayerFormItem(10, 3), prayerFormItem(20, 4), prayerFormItem(10, 50),
                                           prayerFormItem(30, -5)};

    PrayerDrainForm form;
    EXPECT_TRUE(form.applyPreset("p1", presets, stats));
    EXPECT_EQ(form.prayerBonusText, "7");
    EXPECT_EQ(form.prayerLevelText, "99");
    EXPECT_TRUE(form.applyPreset("p2", presets, stats));
    // The sum is -5 but the field gets 0. The number fields drop a sign, so writing "-5" would be
    // read back as a bonus of 5.
    EXPECT_EQ(form.prayerBonusText, "0");
    EXPECT_EQ(form.prayerLevelText, "70");
    EXPECT_EQ(form.prayerPointsText, "70");
    form.prayerBonusText = "5";
    // An id that matches no preset must leave a bonus typed by hand in place.
    EXPECT_FALSE(form.applyPreset("", presets, stats));
    EXPECT_FALSE(form.applyPreset("gone", presets, stats));
    EXPECT_EQ(form.prayerBonusText, "5");

    EXPECT_EQ(PrayerDrainForm::presetOptions(presets), (std::vector<std::string>{"", "p1", "p2"}));
    EXPECT_EQ(PrayerDrainForm::presetOptionLabel("", presets), "Manual bonus");
    EXPECT_EQ(PrayerDrainForm::presetOptionLabel("p1", presets), "Slayer");
    // A selected preset that no longer exists is labelled with its id, so the choice still shows
    // some text.
    EXPECT_EQ(PrayerDrainForm::presetOptionLabel("gone", presets), "gone");
}

}  // namespace
}  // namespace orvane
