/*
 * Checks how a ranked mistake profile becomes a short list of practice suggestions. The engine
 * takes rows from the top up to a limit, copies the display facts of each and pairs it with a
 * drill target found by slug among the scenarios. Kinds still gathering samples are not subject to
 * the limit and are passed on whole. The helpers build profiles with predictable ids, k0 upward
 * for ranked rows and g0 upward for gathering ones.
 */
#include <gtest/gtest.h>

#include "features/mistakes/PracticeRecommendationEngine.h"
#include "features/mistakes/WeaknessEvidence.h"
#include "support/WeaknessFixtures.h"

namespace orvane {
namespace {

namespace wf = weakness_fixtures;

DrillScenarioDefinition recommendedScenario(std::string slug, std::string title = "Drill") {
    DrillScenarioDefinition scenario;
    scenario.slug = std::move(slug);
    scenario.title = std::move(title);
    return scenario;
}

WeaknessProfile rankedProfile(int rows, int gathering) {
    WeaknessProfile profile;
    for (int i = 0; i < rows; ++i) {
        profile.ranked.push_back(wf::row("k" + std::to_string(i), 1, 10 + i));
    }
    for (int i = 0; i < gathering; ++i) {
        profile.insufficientSample.push_back({"g" + std::to_string(i), "G", i, 10, std::nullopt});
    }
    return profile;
}

TEST(PracticeRecommendation, TakesTheTopRowsAndPassesGatheringOnWhole) {
    struct Case {
        int rows;
        int gathering;
        std::int64_t limit;
        std::vector<std::string> items;
    };
    // Five rows under the default limit give three items, a limit above the row count gives what
    // there is, and a zero or negative limit gives none.
    const std::vector<Case> cases = {
        {5, 4, PracticeRecommendationEngine::defaultMaxItems, {"k0", "k1", "k2"}},
        {2, 0, 3, {"k0", "k1"}},
        {5, 4, 0, {}},
        {5, 0, -1, {}},
        {0, 0, 3, {}},
    };
    for (const Case& c : cases) {
        const WeaknessProfile profile = rankedProfile(c.rows, c.gathering);
        const auto result = PracticeRecommendationEngine::build(profile, {}, c.limit);
        std::vector<std::string> ids;
        for (const PracticeRecommendation& item : result.items) {
            ids.push_back(item.id());
        }
        EXPECT_EQ(ids, c.items) << c.limit;
        EXPECT_EQ(result.insufficient, profile.insufficientSample);
        // Gathering kinds alone count as data: 4 of them with a limit of 0 give no items but still
        // hasData, while a limit of -1 with none gathering does not.
        EXPECT_EQ(result.hasData(), !c.items.empty() || c.gathering > 0);
    }
    EXPECT_FALSE(PracticeNextRecommendations::empty().hasData());
}

TEST(PracticeRecommendation, CopiesTheRow) {
    WeaknessRow row = wf::row("late-switch", 3, 12, WeaknessTrendDirection::flat);
    row.primaryGrade = MistakeSourceGrade::inferred;
    row.inferenceAssumption = "assumed";
    row.realFight = WeaknessMeasurement{WeaknessWorld::realFight, 3, 12, 0.25, MistakeSourceGrade::inferred};
    row.drill = WeaknessMeasurement{WeaknessWorld::drill, 1, 4, 0.25, MistakeSourceGrade::synced};
    // Matches the slug of the scenario below, which is what turns the target into a launch.
    row.targetedDrillSlugs = {"priority-drill"};
    const auto scenario = recommendedScenario("priority-drill", "Priority");
    const auto result = PracticeRecommendationEngine::build({std::nullopt, {row}, {}}, {scenario});
    ASSERT_EQ(result.items.size(), 1U);
    EXPECT_EQ(result.items[0],
              (PracticeRecommendation{"late-switch", row.kindName, WeaknessEvidence::evidenceLine(row),
                                      MistakeSourceGrade::inferred, "assumed", PracticeDrillTarget::launch(scenario)}));
}

TEST(PracticeRecommendation, DrillTargets) {
    const auto a = recommendedScenario("a", "First a");
    // The title is what makes this differ from the scenario above, so the comparison can tell
    // which of two equal slugs was taken.
    const auto a2 = recommendedScenario("a", "Second a");
    const auto b = recommendedScenario("b");
    struct Case {
        std::string name;
        std::vector<std::string> slugs;
        std::vector<DrillScenarioDefinition> scenarios;
        PracticeDrillTarget expected;
    };
    // The row's slugs are tried in order and the first one that a scenario has is launched. For
    // slugs a, b and scenarios b, a the result is a, so slug order outranks scenario order.
    // Without a match the first slug is shown as coming soon; without slugs there is no target to
    // name.
    const std::vector<Case> cases = {
        {"only the second slug is shipped", {"a", "b"}, {b}, PracticeDrillTarget::launch(b)},
        {"both shipped: the kind's first slug", {"a", "b"}, {b, a}, PracticeDrillTarget::launch(a)},
        {"neither shipped", {"a", "b"}, {}, PracticeDrillTarget::comingSoon("a")},
        {"no slugs", {}, {a, b}, PracticeDrillTarget::unavailable()},
        {"letter case must match", {"A"}, {a}, PracticeDrillTarget::comingSoon("A")},
        {"the first of equal slugs launches", {"a"}, {a, a2}, PracticeDrillTarget::launch(a)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PracticeRecommendationEngine::drillTarget(c.slugs, c.scenarios), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace orvane
