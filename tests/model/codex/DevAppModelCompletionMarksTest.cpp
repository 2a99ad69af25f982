/*
 * Checks how the model answers from content tables and the facts of a profile: completion marks,
 * combat achievement planning, content search, boss readiness and dry streaks. The completion
 * tests write facts through the model's toggles or straight to the store, then read the result
 * from the published maps. The other tests mostly set the model's tables by hand and compare
 * computed figures. Many answers are optionals in which an empty value means unknown, and this is
 * kept apart from a plain false.
 */
#include <gtest/gtest.h>

#include "model/DevAppModel.h"
#include "support/ContentPackFixture.h"
#include "support/DevAppModelHarness.h"

namespace orvane {
namespace {

using testing::DevAppModelHarness;

// Compared as a whole with the notice the model publishes, so a change in the model's wording has
// to be made here as well.
constexpr const char* kReviewNotice = "Marked as not done. Confirm the change under Settings \u203A Data review.";

// A model over a temp store with one active profile (unless told otherwise).
class CompletionMarks : public ::testing::Test {
protected:
    // Has to run first in each test, as the fixture starts with a null model. The 404 is queued
    // before the profile is created, because creating it triggers a hiscores lookup that needs a
    // reply.
    void makeModel(bool withProfile) {
        model = harness.makeModel();
        if (withProfile) {
            harness.transport->script(HTTPTransportResponse("", 404, {}));
            harness.run(model->createProfile("Main", std::string("Zezima"), AccountType::main));
            profileID = model->activeProfileID().value_or("");
            // An ASSERT in a helper leaves only the helper; the calling test would carry on with
            // an empty profile id, though it is already marked as failed.
            ASSERT_FALSE(profileID.empty());
        }
    }

    // An observation written straight to the store, then the maps reloaded.
    void storeFact(const std::string& entityType, const std::string& key, const std::string& value,
                   FactSource source = FactSource::synced) {
        // The id is made of type, key and value, so writing the same value for the same entry
        // twice would repeat the id.
        FactObservation observation;
        observation.id = "fact-" + entityType + "-" + key + "-" + value;
        observation.profileID = profileID;
        observation.entityType = entityType;
        observation.entityKey = key;
        observation.factKey = "completed";
        observation.valueJSON = value;
        observation.source = source;
        observation.observedAt = harness.clock->now();
        // Goes past the toggles and their review rule, which lets a test set up any value text and
        // source. The model knows nothing of the row until the reload on the next line.
        model->playerDatabase()->appendFact(observation);
        harness.run(model->reloadCompanionData(profileID));
        // Later writes are newer than this one.
        harness.clock->advance(std::chrono::minutes(1));
    }

    // Reads the observation that wins in the store and not the model's map, so a test can check
    // the value text and source that were really written. Empty when there is no fact.
    std::optional<FactObservation> resolved(const std::string& entityType, const std::string& key) {
        const auto fact = model->playerDatabase()->resolvedFact(profileID, entityType, key, "completed");
        return fact ? std::optional(fact->observation) : std::nullopt;
    }

    DevAppModelHarness harness;
    std::unique_ptr<DevAppModel> model;
    std::string profileID;
};

TEST_F(CompletionMarks, WithoutAnActiveProfileTogglesWriteNothing) {
    makeModel(false);
    // A marker text: if it is still there at the end, the toggles neither reported an issue nor
    // cleared the one on show.
    model->companionIssue.set(std::string("left alone"));
    harness.run(model->toggleQuestCompleted("cooks-assistant"));
    harness.run(model->toggleDiaryTaskCompleted("d1"));
    harness.run(model->toggleCombatAchievementCompleted("ca1"));
    EXPECT_EQ(model->companionIssue(), std::optional<std::string>("left alone"));
    EXPECT_TRUE(model->questCompletionFacts().empty());
    EXPECT_TRUE(model->caTaskCompletionFacts().empty());
}

TEST_F(CompletionMarks, UnknownBecomesDoneAndClearingADoneEntryWaitsForReview) {
    makeModel(true);
    // This tests the optional itself, so it passes only when there is no answer at all. An entry
    // known to be not done holds false and would fail here; such cases are compared with
    // optional<bool>(false) instead.
    EXPECT_FALSE(model->questIsCompleted("cooks-assistant"));
    harness.run(model->toggleQuestCompleted("cooks-assistant"));
    EXPECT_EQ(model->questIsCompleted("cooks-assistant"), std::optional<bool>(true));
    EXPECT_TRUE(model->completedQuestSlugs().contains("cooks-assistant"));
    const auto stored = resolved("quest", "cooks-assistant");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->valueJSON, "true");
    EXPECT_EQ(stored->source, FactSource::manual);
    EXPECT_FALSE(model->companionIssue());

    // The second toggle asks for false over a stored true. The answer stays true, and the false
    // observation is set aside among the quarantined facts until it is confirmed.
    harness.run(model->toggleQuestCompleted("cooks-assistant"));
    EXPECT_EQ(model->questIsCompleted("cooks-assistant"), std::optional<bool>(true));
    // A note for the page the change was made on, not a failure for every page.
    EXPECT_EQ(model->completionNotice(), std::optional<std::string>(kReviewNotice));
    EXPECT_EQ(model->companionIssue(), std::nullopt);
    const auto& waiting = model->quarantinedFacts();
    ASSERT_EQ(waiting.size(), 1U);
    EXPECT_EQ(waiting[0].valueJSON, "false");
    EXPECT_EQ(waiting[0].entityKey, "cooks-assistant");
}

// The near misses "True" and " true" count as known and not done, not as unknown. Only an entry
// without a fact, such as d-none, gives an empty answer.
TEST_F(CompletionMarks, ValueTextMustBeExactlyTrue) {
    makeModel(true);
    storeFact("diary_task", "d-false", "false");
    storeFact("diary_task", "d-upper", "True");
    storeFact("diary_task", "d-space", " true");
    for (const auto* id : {"d-false", "d-upper", "d-space"}) {
        EXPECT_EQ(model->diaryTaskIsCompleted(id), std::optional<bool>(false)) << id;
    }
    EXPECT_TRUE(model->completedDiaryTaskIDs().empty());
    EXPECT_FALSE(model->diaryTaskIsCompleted("d-none"));

    // Going from false to true needs no review, even though the earlier fact came from another
    // source.
    harness.run(model->toggleDiaryTaskCompleted("d-false"));
    EXPECT_EQ(model->diaryTaskIsCompleted("d-false"), std::optional<bool>(true));
    EXPECT_FALSE(model->companionIssue());
}

// ca1 has two facts that disagree, ca2 only one under its name, and ca3 none. The fact under the
// task's own id wins, the one under the name comes second, and without either the answer is empty.
TEST_F(CompletionMarks, CombatAchievementAnswersThroughItsFactThenThePlanner) {
    makeModel(true);
    model->combatAchievements.set({
        {.id = "ca1",
         .name = "Noxious Foe",
         .bossSlug = std::nullopt,
         .tier = CombatAchievementTier::easy,
         .type = std::nullopt,
         .description = "",
         .points = 1},
        {.id = "ca2",
         .name = "Defence? What Defence?",
         .bossSlug = std::nullopt,
         .tier = CombatAchievementTier::easy,
         .type = std::nullopt,
         .description = "",
         .points = 1},
        {.id = "ca3",
         .name = "Open Task",
         .bossSlug = std::nullopt,
         .tier = CombatAchievementTier::easy,
         .type = std::nullopt,
         .description = "",
         .points = 1},
    });
    // Facts by name use a key made from the task name in lower case, with hyphens between words
    // and punctuation dropped: "Defence? What Defence?" becomes defence-what-defence.
    storeFact("ca_task_name", "noxious-foe", "true");
    storeFact("ca_task_name", "defence-what-defence", "true");
    storeFact("ca_task", "ca1", "false", FactSource::manual);
    EXPECT_EQ(model->combatAchievementIsCompleted("ca1"), std::optional<bool>(false));
    EXPECT_EQ(model->combatAchievementIsCompleted("ca2"), std::optional<bool>(true));
    EXPECT_FALSE(model->combatAchievementIsCompleted("ca3"));
    EXPECT_FALSE(model->combatAchievementIsCompleted("unknown"));

    // Done only by its name: the first own fact "false" is stored plainly.
    harness.run(model->toggleCombatAchievementCompleted("ca2"));
    EXPECT_EQ(model->combatAchievementIsCompleted("ca2"), std::optional<bool>(false));
    EXPECT_FALSE(model->companionIssue());
}

TEST_F(CompletionMarks, PlannerSummaryKeepsTwelveTasks) {
    makeModel(true);
    std::vector<GameCombatAchievement> tasks;
    for (int i = 0; i < 20; ++i) {
        tasks.push_back({.id = "t" + std::to_string(i),
                         .name = "Task " + std::to_string(i),
                         .bossSlug = std::nullopt,
                         .tier = CombatAchievementTier::medium,
                         .type = std::nullopt,
                         .description = "",
                         .points = 2});
    }
    model->combatAchievements.set(tasks);
    const auto summary = model->caPlannerSummary();
    // The list stops at 12 of the 20 tasks, but the points still cover all of them: 20 * 2 = 40.
    EXPECT_EQ(summary.easiestRemaining.size(), 12U);
    EXPECT_EQ(summary.whatIf.remainingPoints, 40);
}

TEST_F(CompletionMarks, SearchContentGivesNothingWithoutAPackOrQuery) {
    makeModel(false);
    // Starts with one row, so the list can be empty at the end only if the search really assigned
    // its result.
    std::vector<GameSearchResult> results{{"x", "y", "z"}};
    // This coroutine does use captures, which works because `collect` is a named local that
    // outlives the run below.
    const auto collect = [&](std::string text, std::int64_t limit) -> Task<void> {
        results = co_await model->searchContent(std::move(text), limit);
    };
    ASSERT_FALSE(model->gameDatabase());
    harness.run(collect("whip", 10));
    EXPECT_TRUE(results.empty());
}

TEST(SearchContent, RunsOnThePackAndGivesNothingForBlankTextOrNoLimit) {
    DevAppModelHarness harness;
    testing::ContentPackFixture pack(
        "INSERT INTO search_index (entity_type, entity_key, name, terms) VALUES "
        "('ca_task', '42', 'Whack a Mole', ''), ('item', 'abyssal-whip', 'Abyssal whip', '')");
    // Done before the model is made, since the model is expected to have its game database as soon
    // as it exists.
    harness.bundleGameDatabase(pack.file());
    auto model = harness.makeModel();
    ASSERT_TRUE(model->gameDatabase());
    std::vector<GameSearchResult> results;
    const auto search = [&](std::string text, std::int64_t limit) {
        // Runs one search to its end and returns a copy of the rows. The inner coroutine takes
        // parameters in place of captures, so it does not depend on the lifetime of the temporary
        // lambda.
        harness.run(
            [](DevAppModel& m, std::vector<GameSearchResult>& out, std::string t, std::int64_t l) -> Task<void> {
                out = co_await m.searchContent(std::move(t), l);
            }(*model, results, std::move(text), limit));
        return results;
    };
    // Lower case "whack" finds the capitalised name, and a row gives back type, key and name.
    EXPECT_EQ(search("whack", 10), (std::vector<GameSearchResult>{{"ca_task", "42", "Whack a Mole"}}));
    EXPECT_TRUE(search("  ", 10).empty());
    // The same text would match the whip in the pack, so the empty result comes from the limit of
    // 0.
    EXPECT_TRUE(search("whip", 0).empty());
}

// All attempts reach the same wave, which makes the depth consistency 100% whatever the outcome.
// The outcome alone then moves the result.
CombatAttempt finishedAttempt(std::string id, std::string encounter, AttemptOutcome outcome) {
    CombatAttempt attempt;
    attempt.id = std::move(id);
    attempt.profileID = "p";
    attempt.encounterSlug = std::move(encounter);
    attempt.startedAt = DevAppModelHarness::startTime();
    attempt.endedAt = attempt.startedAt + std::chrono::minutes(30);
    attempt.outcome = outcome;
    attempt.deepestWave = 60;
    attempt.source = "manual";
    return attempt;
}

// One factor of weight 10 for an unlock that no test grants, so on its own it gives a score of 0.
GameBossReadinessFactor unlockFactor(std::string boss) {
    GameBossReadinessFactor factor;
    factor.id = boss + "-unlock";
    factor.bossSlug = std::move(boss);
    factor.kind = BossReadinessFactorKind::unlock;
    factor.label = "Unlock";
    factor.weight = 10;
    factor.unlockSlug = "some-unlock";
    return factor;
}

GameBoss codexBoss(std::string slug) {
    GameBoss boss;
    boss.slug = std::move(slug);
    boss.name = boss.slug;
    return boss;
}

// Attempts are recorded under the encounter's slug, which differs from the boss's: inferno counts
// for tzkal-zuk and fortis-colosseum for sol-heredit. Vorkath has a factor but no attempts and
// stays without telemetry.
TEST(ModelReadiness, EncounterAliasesBringTheirAttempts) {
    DevAppModelHarness harness;
    auto model = harness.makeModel();
    model->bossReadinessFactors.set({unlockFactor("tzkal-zuk"), unlockFactor("sol-heredit"), unlockFactor("vorkath")});
    const auto zuk = codexBoss("tzkal-zuk");
    const auto sol = codexBoss("sol-heredit");
    const auto vorkath = codexBoss("vorkath");
    const auto obor = codexBoss("obor");
    for (const auto* boss : {&zuk, &sol, &vorkath}) {
        const auto plain = model->readiness(*boss);
        ASSERT_TRUE(plain) << boss->slug;
        EXPECT_FALSE(plain->telemetryFactor) << boss->slug;
        EXPECT_EQ(plain->score, 0) << boss->slug;
    }
    // A boss without any readiness factor gets no readiness at all, rather than a score of 0.
    EXPECT_FALSE(model->readiness(obor));

    model->attemptTrendsModel().attempts.set({
        finishedAttempt("i1", "inferno", AttemptOutcome::completed),
        finishedAttempt("i2", "inferno", AttemptOutcome::completed),
        finishedAttempt("i3", "inferno", AttemptOutcome::completed),
        finishedAttempt("f1", "fortis-colosseum", AttemptOutcome::death),
        finishedAttempt("f2", "fortis-colosseum", AttemptOutcome::death),
        finishedAttempt("f3", "fortis-colosseum", AttemptOutcome::death),
    });
    const auto zukReadiness = model->readiness(zuk);
    ASSERT_TRUE(zukReadiness && zukReadiness->telemetryFactor);
    EXPECT_EQ(zukReadiness->telemetryFactor->detail,
              "3 instrumented attempts \u00B7 completion 100% \u00B7 depth consistency 100%");
    // The unlock factor earns 0 of its 10, so 50 is what a fully earned telemetry factor of equal
    // weight gives: 10 of 20.
    EXPECT_EQ(zukReadiness->score, 50);
    const auto solReadiness = model->readiness(sol);
    ASSERT_TRUE(solReadiness && solReadiness->telemetryFactor);
    // Three deaths at the same depth: no completion but full consistency, which earns 5.
    EXPECT_EQ(solReadiness->telemetryFactor->earnedWeight, 5);
    EXPECT_FALSE(model->readiness(vorkath)->telemetryFactor);

    // Drill practice joins the evidence of the bosses it rehearses.
    model->simResults.set({SimResult("s1", "p", "single-jad", "normal", 1, 1000, 0.0, "{}", Instant{}),
                           SimResult("s2", "p", "legacy-jad", "normal", 2, 1000, 0.0, "{}", Instant{}),
                           SimResult("s3", "p", "jad-healers", "normal", 3, 1000, 0.0, "{}", Instant{})});
    // The three completed attempts are still set, so the drill results are weighed together with
    // them, and the factor now earns 7.
    EXPECT_EQ(model->readiness(zuk)->telemetryFactor->earnedWeight, 7);
}

// Rows need a kill count above zero: both a missing count and a count of 0 give an empty list.
TEST(ModelDryStreak, RowsPerDropOnlyWithKills) {
    DevAppModelHarness harness;
    auto model = harness.makeModel();
    const auto vorkath = codexBoss("vorkath");
    GameDrop head;
    head.id = "1";
    head.bossSlug = "vorkath";
    head.itemName = "Vorkath's head";
    head.rarityDenominator = 100;
    GameDrop broken = head;
    broken.id = "2";
    // A denominator of 0 gives no usable rate, so this drop gets no row, and three drops lead to
    // two rows.
    broken.rarityDenominator = 0;
    GameDrop pet = head;
    pet.id = "3";
    pet.itemName = "Vorki";
    pet.rarityDenominator = 1;
    model->drops.set({head, broken, pet});
    EXPECT_TRUE(model->dryStreakInsights(vorkath).empty());
    model->bossKillCounts.set({{"vorkath", 0}});
    EXPECT_TRUE(model->dryStreakInsights(vorkath).empty());
    model->bossKillCounts.set({{"vorkath", 50}});
    const auto rows = model->dryStreakInsights(vorkath);
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[0].itemName, "Vorkath's head");
    // 50 kills at 1 in 100 make 0.5 expected drops. That is below one, so there is no multiplier
    // yet, and the share of players still without the drop is 0.99 to the power of 50, about
    // 0.605.
    EXPECT_DOUBLE_EQ(rows[0].expectedCount, 0.5);
    EXPECT_FALSE(rows[0].overRateMultiplier);
    EXPECT_NEAR(rows[0].dryPlayerFraction, 0.605, 1e-3);
    // At 1 in 1 the 50 kills are 50 times the rate, and nobody could still be without the drop,
    // hence 0.
    EXPECT_EQ(rows[1].overRateMultiplier, 50.0);
    EXPECT_EQ(rows[1].dryPlayerFraction, 0.0);
}

}  // namespace
}  // namespace orvane
