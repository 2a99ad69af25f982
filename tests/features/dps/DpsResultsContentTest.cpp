/*
 * Checks the text shown for a calculated result: the rows and notes of the results panel and the
 * content of the maximum hit card. resultsOutput supplies fixed engine figures, and
 * expectResultsForms compares their formatted forms so that the same checks can run under two
 * process locales. The panel's figures keep a decimal point whatever the locale, while the card
 * takes a formatter with a locale of its own.
 */
#include <gtest/gtest.h>

#include <clocale>

#include "features/dps/DpsResultsContent.h"
#include "features/dps/MaxHitCardContent.h"

namespace orvane {
namespace {

DpsOutput resultsOutput() {
    DpsOutput output;
    // Differs from maxHit on purpose of the check: the row must show 45, the display value.
    output.displayMaxHit = 45;
    output.maxHit = 44;
    output.hitChance = 0.7312;
    output.dps = 4.5;
    output.ttkSeconds = 125.37;
    output.attackRoll = 20000;
    output.defenceRoll = 9000;
    output.attackIntervalSeconds = 2.4;
    return output;
}

std::vector<std::string> resultLabels(const DpsResultsContent& content) {
    std::vector<std::string> labels;
    for (const auto& row : content.rows) {
        labels.push_back(row.label);
    }
    return labels;
}

void expectResultsForms() {
    // Below 60 seconds the plain form stays even when rounding reaches 60.0, as for 59.96. From a
    // minute on, rounding comes before the split, so 119.97 becomes 120.0 and then "2m 0.0s", not
    // "1m 60.0s".
    const std::vector<std::pair<double, std::string>> ttk{
        {59.94, "59.9s"},   {59.96, "60.0s"},  {60, "1m 0.0s"},     {125.37, "2m 5.4s"},
        {125.3, "2m 5.3s"}, {600, "10m 0.0s"}, {119.97, "2m 0.0s"}, {42.34, "42.3s"},
    };
    for (const auto& [seconds, text] : ttk) {
        EXPECT_EQ(formatTTK(seconds), text) << seconds;
    }
    GameMonsterStats target;
    target.hitpoints = 100;
    const auto content = DpsResultsContent::build(resultsOutput(), target);
    ASSERT_EQ(content.rows.size(), 8u);
    EXPECT_EQ(content.rows[0], (DpsResultsContent::Row{"Max hit", "45"}));
    EXPECT_EQ(content.rows[1], (DpsResultsContent::Row{"Hit chance", "73.1%"}));
    EXPECT_EQ(content.rows[2], (DpsResultsContent::Row{"DPS", "4.50"}));
    EXPECT_EQ(content.rows[4], (DpsResultsContent::Row{"TTK", "2m 5.4s"}));
    EXPECT_EQ(content.rows[5], (DpsResultsContent::Row{"Attack roll", "20000"}));
    EXPECT_EQ(content.rows[7], (DpsResultsContent::Row{"Attack interval", "2.4s"}));
}

TEST(DpsResultsTest, FormatsFiguresWithCConventions) { expectResultsForms(); }

TEST(DpsResultsTest, IgnoresAGermanProcessLocale) {
    // A null locale only queries. The name is copied into a string because a later setlocale call
    // may overwrite the returned buffer.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
        GTEST_SKIP() << "de_DE.UTF-8 locale not installed";
    }
    expectResultsForms();
    // The locale belongs to the whole process, so it is put back for later tests. A failed ASSERT
    // in the helper returns only from the helper, so this line still runs.
    std::setlocale(LC_ALL, previous.c_str());
}

TEST(DpsResultsTest, RowsAndNotesFollowTheOutput) {
    const auto prompt = DpsResultsContent::build(std::nullopt, GameMonsterStats{});
    EXPECT_EQ(prompt.prompt, "Pick a target boss and weapon to see DPS.");
    EXPECT_TRUE(prompt.rows.empty());
    EXPECT_TRUE(prompt.notes.empty());

    auto output = resultsOutput();
    // A zero time to kill removes the TTK row; together with the missing target, six of the eight
    // rows remain.
    output.ttkSeconds = 0;
    const auto noKill = DpsResultsContent::build(output, std::nullopt);
    EXPECT_EQ(resultLabels(noKill), (std::vector<std::string>{"Max hit", "Hit chance", "DPS", "Attack roll",
                                                              "Defence roll", "Attack interval"}));
    EXPECT_EQ(noKill.notes, (std::vector<std::string>{
                                "Special-item effects are applied; specials listed under Not modeled are excluded."}));

    for (const char* rule : {"fang", "scythe"}) {
        output.appliedModifiers = {"salve", rule};
        const auto notes = DpsResultsContent::build(output, std::nullopt).notes;
        ASSERT_EQ(notes.size(), 2u) << rule;
        // rfind with position 0 tests for a prefix. The Fang/Scythe note comes before the general
        // one, and "salve" adds no note of its own.
        EXPECT_EQ(notes[0].rfind("TTK for Fang/Scythe", 0), 0u) << rule;
    }
}

TEST(MaxHitCardTest, FigureTargetCountAndAccessibility) {
    const LocalizedFormatter formatter(std::string("en_US"));
    const auto absent = MaxHitCardContent::build(std::nullopt, "Slash", std::string("Vorkath"), 3, formatter);
    EXPECT_EQ(absent.accessibilityLabel, "Max hit unavailable");
    EXPECT_EQ(absent.detail, "Slash");
    // Without a maximum hit, the target name and the count of 3 are withheld too.
    EXPECT_FALSE(absent.value || absent.targetText || absent.countText);
    EXPECT_EQ(absent.placeholder, "Pick a target and a weapon with speed to see max hit.");

    // Zero is a real value and is shown as such; the empty target name and the zero count are what
    // produce no text.
    const auto zero = MaxHitCardContent::build(0, "Crush", std::string(""), 0, formatter);
    EXPECT_EQ(zero.value, "0");
    EXPECT_EQ(zero.accessibilityLabel, "Max hit 0");
    EXPECT_FALSE(zero.targetText || zero.countText || zero.placeholder);

    const auto one = MaxHitCardContent::build(1234, "Ranged", std::string("Vorkath"), 1, formatter);
    // The thousands separator comes from the en_US formatter.
    EXPECT_EQ(one.value, "1,234");
    EXPECT_EQ(one.targetText, "Vorkath");
    EXPECT_EQ(one.countText, "1 not modeled");
}

}  // namespace
}  // namespace orvane
