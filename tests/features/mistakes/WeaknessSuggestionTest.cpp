/*
 * Checks how measured weaknesses become a practice suggestion for the day and an extra component
 * of the readiness score. Rows built by hand carry a count of mistakes over a count of chances,
 * and the expected text and scores are compared exactly, so wording and rounding are pinned too.
 * One suggestion test goes the longer way, from raw events and attempts through todaySuggestion,
 * to cover the narrowing to one boss. Both the suggestion and the readiness component come from
 * the profile's first ranked row, so the order of rows in the inputs matters.
 */
#include <gtest/gtest.h>

#include "features/mistakes/WeaknessReadiness.h"
#include "features/mistakes/WeaknessSuggestionBuilder.h"
#include "support/WeaknessFixtures.h"

namespace orvane {
namespace {

namespace wf = weakness_fixtures;

// The defaults give a row that earns a suggestion, with a worsening trend and one targeted drill,
// so a test can take away a single property and see the suggestion vanish.
WeaknessRow suggestedRow(std::int64_t numerator, std::int64_t denominator,
                         std::optional<WeaknessTrendDirection> trend = WeaknessTrendDirection::worsening,
                         std::vector<std::string> slugs = {"priority-drill"}) {
    WeaknessRow row = wf::row("late-switch", numerator, denominator, trend);
    row.kindName = "Late prayer switch";
    row.targetedDrillSlugs = std::move(slugs);
    return row;
}

TEST(WeaknessSuggestion, TitleAndBecauseLine) {
    WeaknessRow top = suggestedRow(3, 12);
    // The grade and the assumption text must both travel from the row into the suggestion.
    top.primaryGrade = MistakeSourceGrade::inferred;
    top.inferenceAssumption = "assumed";
    const auto suggestion = WeaknessSuggestionBuilder::suggestion({std::nullopt, {top}, {}}, "Inferno",
                                                                  WeaknessSuggestionBuilder::defaultDrillMinutes);
    ASSERT_TRUE(suggestion);
    // With no other row to compare against, the reason falls back to the plain rate: 3 of 12 is
    // 25%.
    EXPECT_EQ(*suggestion, (WeaknessSuggestion{"late-switch", "Tonight: 15 min Prayer priority drill",
                                               "Late prayer switch turned up in 3 of 12 chances in your Inferno "
                                               "attempts (25%).",
                                               FactSource::inferred, "assumed", "priority-drill", "tools"}));
    EXPECT_EQ(suggestion->line(), suggestion->title + " \u2014 " + suggestion->because);

    // A flat trend still qualifies, the first of the two drills is the one offered, and without a
    // boss name the text says "recent attempts". 1 of 8 is 12.5%, which is shown as 13%.
    const auto unknown = WeaknessSuggestionBuilder::suggestion(
        {std::nullopt, {suggestedRow(1, 8, WeaknessTrendDirection::flat, {"single-jad", "priority-drill"})}, {}},
        std::nullopt, 20);
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->title, "Tonight: 20 min single jad");
    EXPECT_EQ(unknown->because, "Late prayer switch turned up in 1 of 8 chances in your recent attempts (13%).");
    EXPECT_EQ(unknown->source, FactSource::synced);
}

TEST(WeaknessSuggestion, ComparativeRatio) {
    struct Case {
        std::vector<WeaknessRow> others;
        std::optional<std::string> ratio;
    };
    // The top row's rate is 5/10 = 0.5. Two others at 1/5 give 0.5 / 0.2 = 2.5, one at 1/4 gives 2
    // and one at 1/3 gives 1.5. Against 9/20 the ratio is only about 1.11 and no text comes back,
    // so the cut-off lies above that and no higher than 1.5. A zero rate or an empty list leaves
    // nothing to divide by.
    const std::vector<Case> cases = {
        {{wf::row("a", 1, 5), wf::row("b", 1, 5)}, "2.5\u00d7"},
        {{wf::row("a", 1, 4)}, "2\u00d7"},
        {{wf::row("a", 9, 20)}, std::nullopt},
        {{wf::row("a", 1, 3)}, "1.5\u00d7"},
        {{wf::row("a", 0, 20)}, std::nullopt},
        {{}, std::nullopt},
    };
    const WeaknessRow top = suggestedRow(5, 10);
    for (const Case& c : cases) {
        EXPECT_EQ(WeaknessSuggestionBuilder::comparativeRatioText(top, c.others), c.ratio);
    }
    // Once a ratio exists it replaces the percentage wording, and the raw count moves into
    // brackets.
    EXPECT_EQ(WeaknessSuggestionBuilder::becauseLine(top, cases[0].others, "Inferno"),
              "Late prayer switch is 2.5\u00d7 as common in your Inferno attempts as your other tracked mistakes "
              "(5 of 10).");
    EXPECT_EQ(WeaknessSuggestionBuilder::formatMultiplier(3.0), "3\u00d7");
}

TEST(WeaknessSuggestion, NoneWithoutAQualifyingTopRow) {
    // In the second and third profiles the row behind the top one has a worsening trend and a
    // drill, yet nothing is suggested: a top row that fails is not skipped in favour of the next.
    // The last profile fails for want of a drill.
    const std::vector<WeaknessProfile> profiles = {
        WeaknessProfile::empty(),
        {std::nullopt, {suggestedRow(3, 12, std::nullopt), suggestedRow(1, 12)}, {}},
        {std::nullopt, {suggestedRow(3, 12, WeaknessTrendDirection::improving), suggestedRow(1, 12)}, {}},
        {std::nullopt, {suggestedRow(3, 12, WeaknessTrendDirection::worsening, {})}, {}},
    };
    for (const WeaknessProfile& profile : profiles) {
        EXPECT_EQ(WeaknessSuggestionBuilder::suggestion(profile, "Inferno", 15), std::nullopt);
    }
}

TEST(WeaknessSuggestion, TodaySuggestionScopesTheProfile) {
    MistakeKindDef kind = wf::kind("late-switch", "Late prayer switch", MistakeSourceGrade::synced, {"priority-drill"});
    std::vector<AttemptDetail> attempts;
    std::vector<MistakeEvent> events;
    // Six fights with 2 chances each make the 12 expected below; the colosseum fights would raise
    // that to 24 if they leaked in. The mistakes fall in a3 to a5, the later half, so the trend is
    // not an improving one.
    for (int i = 0; i < 6; ++i) {
        attempts.push_back(wf::attempt("a" + std::to_string(i), i, 2));
        attempts.push_back(wf::attempt("elsewhere" + std::to_string(i), i, 2, "colosseum"));
        if (i >= 3) {
            events.push_back(wf::event("late-switch", "a" + std::to_string(i)));
        }
    }
    const auto suggestion =
        WeaknessSuggestionBuilder::todaySuggestion(events, attempts, {}, {kind}, "inferno", "Inferno");
    ASSERT_TRUE(suggestion);
    EXPECT_EQ(suggestion->because, "Late prayer switch turned up in 3 of 12 chances in your Inferno attempts (25%).");
    // The same history gives nothing without a kind definition to measure it against.
    EXPECT_EQ(WeaknessSuggestionBuilder::todaySuggestion(events, attempts, {}, {}, "inferno", "Inferno"), std::nullopt);
}

TEST(WeaknessReadiness, MergesOneCleanRateComponent) {
    const AttemptReadinessTelemetry telemetry{5, 0.6, {{"completion", 0.8}, {"depth consistency", 0.4}}};
    const WeaknessProfile first{std::nullopt, {wf::row("x", 3, 10)}, {}};
    WeaknessProfile second{std::nullopt, {wf::row("y", 1, 10), wf::row("x", 0, 10)}, {}};

    const auto once = WeaknessReadiness::mergingKnownWeakness(telemetry, first);
    ASSERT_TRUE(once);
    EXPECT_EQ(once->components.back(), (AttemptReadinessComponent{"Name of x clean rate", 0.7}));
    // The score is taken again as the plain mean, 1.9 / 3, and the next check makes sure it is not
    // rounded to four decimals.
    EXPECT_DOUBLE_EQ(once->evidenceScore, (0.8 + 0.4 + 0.7) / 3.0);
    EXPECT_NE(once->evidenceScore, 0.6333);
    EXPECT_EQ(once->attemptCount, 5);

    // Merging into telemetry that already has a clean rate swaps that component, so the size stays
    // at 3. Row y ranks first and gives 1 - 1/10 = 0.9, while x behind it is ignored.
    const auto twice = WeaknessReadiness::mergingKnownWeakness(once, second);
    ASSERT_TRUE(twice);
    ASSERT_EQ(twice->components.size(), 3U);
    EXPECT_EQ(twice->components.back(), (AttemptReadinessComponent{"Name of y clean rate", 0.9}));

    EXPECT_EQ(WeaknessReadiness::mergingKnownWeakness(std::nullopt, first), std::nullopt);
    EXPECT_EQ(WeaknessReadiness::mergingKnownWeakness(telemetry, WeaknessProfile::empty()), telemetry);
    EXPECT_EQ(WeaknessReadiness::mergingKnownWeakness(std::nullopt, {}, {}, {}, {wf::kind("late-switch")}),
              std::nullopt);
    EXPECT_EQ(WeaknessReadiness::mergingKnownWeakness(telemetry, {}, {wf::attempt("a", 0, 10)}, {}, {}), telemetry);
    // A kind with 10 chances and no events still yields a component, with a clean rate of 1 - 0/10
    // = 1.0.
    const auto built = WeaknessReadiness::mergingKnownWeakness(telemetry, {}, {wf::attempt("a", 0, 10)}, {},
                                                               {wf::kind("late-switch", "Late")});
    ASSERT_TRUE(built);
    EXPECT_EQ(built->components.back(), (AttemptReadinessComponent{"Late clean rate", 1.0}));
}

TEST(WeaknessReadiness, EvidenceLine) {
    EXPECT_EQ(WeaknessReadiness::evidenceLine({std::nullopt, {wf::row("x", 1, 8)}, {}}),
              "Name of x: 1 of 8 chances (13%)");
    EXPECT_EQ(WeaknessReadiness::evidenceLine(WeaknessProfile::empty()), std::nullopt);
    EXPECT_EQ(WeaknessReadiness::knownWeaknessComponent(WeaknessProfile::empty()), std::nullopt);
}

}  // namespace
}  // namespace orvane
