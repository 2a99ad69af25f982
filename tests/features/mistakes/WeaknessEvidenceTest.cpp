/*
 * Pins the wording that WeaknessEvidence makes from profile rows: full sentences, short evidence
 * lines, sample-gate notes and names derived from ids. A kind id maps to a unit, such as prayer
 * switches, and to a predicate, with generic words for an id that has no entry. The sentence uses
 * both, the other two lines the unit. Text is compared exactly, punctuation included.
 */
#include <gtest/gtest.h>

#include "features/mistakes/WeaknessEvidence.h"
#include "support/WeaknessFixtures.h"

namespace orvane {
namespace {

namespace wf = weakness_fixtures;

WeaknessRow wordingRow(std::string kindID, std::int64_t numerator, std::int64_t denominator,
                       std::optional<WeaknessTrendDirection> trend, std::int64_t sessions = 8,
                       WeaknessWorld world = WeaknessWorld::realFight) {
    WeaknessRow row = wf::row(std::move(kindID), numerator, denominator, trend, world);
    // A row without a trend has no session count to set, so the sessions argument has no effect on
    // it.
    if (row.trend) {
        row.trend->sessionsConsidered = sessions;
    }
    return row;
}

TEST(WeaknessWording, Sentences) {
    // A sentence gives the counts, unit and predicate, then the sessions and the trend. One
    // session takes the singular, the world picks attempts or drills, and a row without a trend
    // ends after the predicate.
    const std::vector<std::pair<WeaknessRow, std::string>> cases = {
        {wordingRow("late-switch", 3, 12, WeaknessTrendDirection::worsening),
         "3 of 12 prayer switches came late across your last 8 attempts \u2014 worsening."},
        {wordingRow("ate-through-switch", 1, 4, WeaknessTrendDirection::improving, 6, WeaknessWorld::drill),
         "1 of 4 prayer switches were eaten through across your last 6 drills \u2014 improving."},
        {wordingRow("combo-death", 2, 10, WeaknessTrendDirection::flat, 1),
         "2 of 10 deaths were an eatable burst across your last 1 attempt \u2014 holding steady."},
        {wordingRow("position-error", 2, 10, WeaknessTrendDirection::flat, 1, WeaknessWorld::drill),
         "2 of 10 positions were out of place across your last 1 drill \u2014 holding steady."},
        {wordingRow("foo-bar", 0, 10, std::nullopt), "0 of 10 opportunities went wrong."},
    };
    for (const auto& [row, expected] : cases) {
        EXPECT_EQ(WeaknessEvidence::sentence(row), expected);
    }
}

TEST(WeaknessWording, EvidenceLines) {
    EXPECT_EQ(WeaknessEvidence::evidenceLine(wordingRow("late-switch", 3, 12, WeaknessTrendDirection::flat)),
              "25% \u2014 3 of 12 prayer switches \u00b7 holding steady");
    EXPECT_EQ(WeaknessEvidence::evidenceLine(wordingRow("brew-discipline", 1, 3, std::nullopt)),
              "33% \u2014 1 of 3 brew sips");
    const std::vector<std::pair<double, std::string>> percents = {
        {0.125, "13%"}, {0.3333, "33%"}, {1.0, "100%"}, {0.0, "0%"}};
    for (const auto& [rate, expected] : percents) {
        WeaknessRow row = wordingRow("x", 1, 1, std::nullopt);
        // The percentage comes from the rate field and not from the counts, which stay at 1 of 1
        // here. Halves round up, so 0.125 becomes 13%.
        row.rate = rate;
        EXPECT_EQ(WeaknessEvidence::evidenceLine(row).substr(0, expected.size()), expected) << rate;
    }
}

TEST(WeaknessWording, SampleGateLines) {
    // Four opportunities so far against ten needed; neither the name nor the slug shows in the
    // text.
    EXPECT_EQ(WeaknessEvidence::sampleGateLine({"died-with-supplies", "D", 4, 10, std::nullopt}),
              "(4 of 10 deaths needed)");
    EXPECT_EQ(WeaknessEvidence::sampleGateLine({"position-error", "P", 0, 10, "inferno"}),
              "(0 of 10 positions needed)");
}

TEST(WeaknessWording, UnitsAndPredicates) {
    EXPECT_EQ(WeaknessEvidence::unit("ate-through-switch"), WeaknessEvidence::unit("late-switch"));
    EXPECT_NE(WeaknessEvidence::predicate("ate-through-switch"), WeaknessEvidence::predicate("late-switch"));
    // The lookup is case sensitive, so this id gets the generic unit.
    EXPECT_EQ(WeaknessEvidence::unit("Late-Switch"), "opportunities");
}

TEST(WeaknessWording, DisplayNames) {
    // Hyphens split the id and empty pieces are dropped. The first word gets a capital and lower
    // case after it, while later words stay as written: LATE-Switch gives Late Switch. If no words
    // are left, the fixed name is used.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"died-with-supplies", "Died with supplies"},
        {"foo-bar", "Foo bar"},
        {"late--switch", "Late switch"},
        {"LATE-Switch", "Late Switch"},
        {"", "Unnamed mistake"},
        {"---", "Unnamed mistake"},
        {"-solo-", "Solo"},
    };
    for (const auto& [id, expected] : cases) {
        EXPECT_EQ(WeaknessEvidence::displayName(id), expected) << id;
    }
}

}  // namespace
}  // namespace orvane
