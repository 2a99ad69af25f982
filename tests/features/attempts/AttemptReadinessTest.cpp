/*
 * Checks the readiness figures that readinessTelemetry derives from a player's attempts and their
 * details. Completion and depth consistency come from the finished attempts, while supply trend
 * and prayer accuracy join in when the details carry data for them. The evidence score is the
 * plain mean of the components present, so a missing component changes the divisor instead of
 * counting as zero. The helpers build attempts at chosen minutes, because the supply trend depends
 * on their order in time.
 */
#include <gtest/gtest.h>

#include "features/attempts/AttemptAnalyzer.h"

namespace orvane {
namespace {

const Instant kReadinessBase = Instant(std::chrono::seconds(1'700'000'000));

// The minute places the run in time. Death is the default outcome, so a run adds nothing to
// completion unless a test asks for it.
CombatAttempt readinessRun(std::string id, int minute, std::optional<std::int64_t> wave,
                           AttemptOutcome outcome = AttemptOutcome::death) {
    CombatAttempt attempt;
    attempt.id = std::move(id);
    attempt.encounterSlug = "inferno";
    attempt.startedAt = kReadinessBase + std::chrono::minutes(minute);
    attempt.outcome = outcome;
    attempt.deepestWave = wave;
    return attempt;
}

AttemptDetail readinessSupplies(const CombatAttempt& attempt, std::int64_t quantity) {
    AttemptDetail detail;
    detail.attempt = attempt;
    detail.supplies.push_back({.id = "",
                               .attemptID = attempt.id,
                               .eventID = "",
                               .itemID = 1,
                               .itemName = std::nullopt,
                               .quantity = quantity,
                               .wave = std::nullopt});
    return detail;
}

TEST(AttemptReadiness, NeedsThreeFinishedAttempts) {
    // Three attempts are given but the last is still in progress, which leaves two finished ones
    // and therefore no result.
    EXPECT_FALSE(AttemptAnalyzer::readinessTelemetry(
        {readinessRun("a", 1, 5), readinessRun("b", 2, 5), readinessRun("c", 3, 5, AttemptOutcome::inProgress)}, {}));
}

TEST(AttemptReadiness, CompletionAndDepthInAnyOrder) {
    // One of three runs completed gives 1/3. Waves 10, 20 and 30 average 20, and 20 over the
    // deepest 30 gives 2/3. The evidence score is (1/3 + 2/3) / 2 = 0.5. The abandoned run counts
    // as finished.
    const AttemptReadinessTelemetry expected{3, 0.5, {{"completion", 1.0 / 3.0}, {"depth consistency", 20.0 / 30.0}}};
    EXPECT_EQ(AttemptAnalyzer::readinessTelemetry(
                  {readinessRun("a", 1, 10, AttemptOutcome::completed), readinessRun("b", 2, 20),
                   readinessRun("c", 3, 30, AttemptOutcome::abandoned)},
                  {}),
              expected);
    // The input order differs and another run is the completed one, yet the numbers are the same:
    // neither which run completed nor its place in the list matters.
    EXPECT_EQ(AttemptAnalyzer::readinessTelemetry({readinessRun("c", 3, 30, AttemptOutcome::completed),
                                                   readinessRun("a", 1, 10), readinessRun("b", 2, 20)},
                                                  {}),
              expected);
    const auto noWaves = AttemptAnalyzer::readinessTelemetry(
        {readinessRun("a", 1, std::nullopt), readinessRun("b", 2, std::nullopt), readinessRun("c", 3, std::nullopt)},
        {});
    ASSERT_TRUE(noWaves);
    // Without any wave the depth component stays in the list at 0.0 and is not left out. It sits
    // second, after completion.
    EXPECT_EQ(noWaves->components[1].score, 0.0);
}

TEST(AttemptReadiness, SupplyTrend) {
    struct Case {
        std::vector<std::int64_t> perWave;  // wave 1 each, so the quantity is the rate
        std::optional<double> score;
    };
    // Equal rates score 0.5, and these cases fit 0.5 plus half the relative drop from the earlier
    // rates to the later ones: (4 - 2) / 4 = 0.5 gives 0.75, and (2 - 4) / 2 = -1 gives 0. A
    // single rate has nothing to compare with, so it yields no component.
    const std::vector<Case> cases = {{{4, 4, 2, 2}, 0.75}, {{2, 2, 4, 4}, 0.0}, {{4}, std::nullopt}};
    for (const auto& c : cases) {
        std::vector<CombatAttempt> attempts = {readinessRun("x", 0, 1), readinessRun("y", 1, 1),
                                               readinessRun("z", 2, 1), readinessRun("w", 3, 1)};
        std::vector<AttemptDetail> details;
        // Details given newest first: the series follows the attempts' start times.
        for (std::size_t i = c.perWave.size(); i-- > 0;) {
            details.push_back(readinessSupplies(attempts[i], c.perWave[i]));
        }
        const auto telemetry = AttemptAnalyzer::readinessTelemetry(attempts, details);
        ASSERT_TRUE(telemetry);
        std::optional<double> score;
        // The component is looked up by its label, because it is absent when there is no trend and
        // an index could then hit another one.
        for (const auto& component : telemetry->components) {
            if (component.label == "supply trend") {
                score = component.score;
            }
        }
        EXPECT_EQ(score, c.score);
    }
    // Starting from a rate of zero there is no relative change to compute, so the score is absent
    // instead of infinite.
    EXPECT_EQ(AttemptAnalyzer::efficiencyImprovementScore({0, 0, 3}), std::nullopt);
    EXPECT_EQ(AttemptAnalyzer::efficiencyImprovementScore({2, 2, 2}), 0.5);
}

TEST(AttemptReadiness, PrayerAccuracyIgnoresOtherDetails) {
    const auto a = readinessRun("a", 1, 10);
    // Its two wrong marks must not count, because the run is still in progress.
    const auto open = readinessRun("open", 4, 10, AttemptOutcome::inProgress);
    std::vector<CombatAttempt> attempts = {a, readinessRun("b", 2, 10), readinessRun("c", 3, 10), open};
    const auto impacts = [](const CombatAttempt& attempt, std::vector<bool> marks) {
        AttemptDetail detail;
        detail.attempt = attempt;
        for (const bool correct : marks) {
            AttemptPrayerImpact impact;
            impact.correct = correct;
            detail.prayerImpacts.push_back(impact);
        }
        return detail;
    };
    // Counting just the finished, listed run gives 3 of 4 = 0.75. Adding the open run and the
    // stranger, which is in no attempt list, would give 3 of 7.
    const auto telemetry = AttemptAnalyzer::readinessTelemetry(
        attempts, {impacts(a, {true, true, true, false}), impacts(open, {false, false}),
                   impacts(readinessRun("stranger", 0, 3), {false})});
    ASSERT_TRUE(telemetry);
    // No supplies were given, so the supply trend is missing and prayer accuracy moves up to third
    // place.
    ASSERT_EQ(telemetry->components.size(), 3u);
    EXPECT_EQ(telemetry->components[2], (AttemptReadinessComponent{"prayer accuracy", 0.75}));
    // No run completed gives 0.0, and three runs at wave 10 give a perfect 1.0 for depth.
    EXPECT_DOUBLE_EQ(telemetry->evidenceScore, (0.0 + 1.0 + 0.75) / 3.0);
}

}  // namespace
}  // namespace orvane
