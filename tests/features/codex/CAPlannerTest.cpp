/*
 * Checks the planner's rules on small hand-made task lists: which tasks count as done, how points
 * map to reward thresholds, how open tasks are ranked, and how lists are filtered, grouped and
 * turned into options. Completion underlies both build and filterTasks, which take the same IDs,
 * name slugs and name map. Apart from returned values there is one side effect, a log line written
 * once per task, so the log checks go through plannerLog and use task IDs of their own.
 */
#include "features/codex/CAPlanner.h"

#include <fstream>
#include <functional>
#include <sstream>

#include <gtest/gtest.h>

#include "foundation/AppLog.h"
#include "support/TempDirectory.h"

namespace orvane {
namespace {

GameCombatAchievement caTask(std::string id, std::string name, CombatAchievementTier tier, std::int64_t points,
                             std::optional<std::string> boss = std::nullopt,
                             std::optional<std::string> type = std::nullopt, std::string description = {}) {
    return {.id = std::move(id),
            .name = std::move(name),
            .bossSlug = std::move(boss),
            .tier = tier,
            .type = std::move(type),
            .description = std::move(description),
            .points = points};
}

// id is copied into the first field rather than moved, because rewardName is built from it
// afterwards. Expected texts such as "Reward b" come from here.
GameCAThreshold caThreshold(std::string id, std::int64_t points) {
    return {.id = id, .points = points, .rewardName = "Reward " + id, .wikiURL = {}};
}

// Runs the action with logging sent to a fresh temporary folder and returns what was written, so a
// count covers that action alone.
std::string plannerLog(const std::function<void()>& action) {
    testing::TempDirectory folder;
    // FAIL and the ASSERT macros return void and cannot be used in a function that returns a
    // string, so the failure is recorded and an empty log returned.
    if (!AppLog::startFile(folder.path())) {
        ADD_FAILURE() << "the log file could not be opened";
        return {};
    }
    action();
    // Logging stops before the file is read, so the text is complete, and before the temporary
    // folder goes out of scope.
    AppLog::stopFile();
    std::ifstream file(folder.path() / AppLog::kFileName);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The search resumes one character after a hit, so overlapping matches count too: "aa" occurs
// twice in "aaa".
std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

using CATier = CombatAchievementTier;

TEST(CAPlannerCompletion, EachRouteInOrderAndOpen) {
    struct Case {
        const char* what;
        GameCombatAchievement task;
        CAPlanner::IDSet ids;
        CAPlanner::SlugSet slugs;
        CAPlanner::NameMap map;
        bool done;
    };
    // The description would give the slug kill-an-aberrant-spectre, which is in none of the slug
    // sets below, so the route that writes a log line stays out of these cases.
    const auto base =
        caTask("t1", "Noxious Foe", CATier::easy, 1, std::nullopt, std::nullopt, "Kill an Aberrant Spectre.");
    // A name of punctuation alone gives an empty slug, which would match the empty entry in the
    // slug set if empty slugs were not ruled out.
    auto nameless = base;
    nameless.name = "!!!";
    // A name map entry turns an old slug from the slug set into a task ID: old-name with t1
    // completes the task, while old-name with t2 leaves it open.
    const std::vector<Case> cases = {
        {"id", base, {"t1"}, {}, {}, true},
        {"name slug", base, {}, {"noxious-foe"}, {}, true},
        {"name map", base, {}, {"old-name"}, {{"old-name", "t1"}}, true},
        {"name map to another task", base, {}, {"old-name"}, {{"old-name", "t2"}}, false},
        {"open", base, {"t2"}, {"something-else"}, {{"noxious-foe", "t2"}}, false},
        {"empty name slug never matches an empty slug", nameless, {}, {""}, {}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CAPlanner::isCompleted(c.task, c.ids, c.slugs, c.map), c.done) << c.what;
    }
}

TEST(CAPlannerCompletion, DescriptionRouteLogsOncePerTask) {
    const auto task = caTask("desc-route-1", "Unmatched Name", CATier::easy, 1, std::nullopt, std::nullopt,
                             "Kill an Aberrant Spectre.");
    const CAPlanner::SlugSet slugs{"kill-an-aberrant-spectre"};
    bool first = false;
    const auto log = plannerLog([&] { first = CAPlanner::isCompleted(task, {}, slugs, {}); });
    EXPECT_TRUE(first);
    EXPECT_EQ(occurrences(log, "[CAPlanner]"), 1U) << log;
    EXPECT_NE(log.find("unmapped description-slug fallback taskID=desc-route-1 slug=kill-an-aberrant-spectre"),
              std::string::npos)
        << log;

    // The outcome must not depend on the log line: the second call still reports done but stays
    // silent, because this task ID was logged before. That memory outlasts a single call and a
    // change of log file, so another test must not reuse the ID.
    bool second = false;
    const auto again = plannerLog([&] { second = CAPlanner::isCompleted(task, {}, slugs, {}); });
    EXPECT_TRUE(second);
    EXPECT_EQ(occurrences(again, "[CAPlanner]"), 0U) << again;
}

TEST(CAPlannerCompletion, EarlierRoutesWriteNoLineAndEmptyDescriptionNeverMatches) {
    const auto byName = caTask("desc-route-2", "Same Words", CATier::easy, 1, std::nullopt, std::nullopt, "Same words");
    const auto blank = caTask("desc-route-3", "Other", CATier::easy, 1, std::nullopt, std::nullopt, "...");
    bool named = false;
    // Starts as true so that a false afterwards proves the call ran.
    bool blankDone = true;
    const auto log = plannerLog([&] {
        // Name and description both give same-words. The name route is tried first, so the
        // fallback line is not written.
        named = CAPlanner::isCompleted(byName, {}, {"same-words"}, {});
        // Three dots give an empty description slug, which must not match the empty entry in the
        // set.
        blankDone = CAPlanner::isCompleted(blank, {}, {""}, {});
    });
    EXPECT_TRUE(named);
    EXPECT_FALSE(blankDone);
    EXPECT_EQ(occurrences(log, "[CAPlanner]"), 0U) << log;
}

TEST(CAPlannerBuild, ThresholdsLadderAndWhatIf) {
    const LocalizedNameOrder order("en_US");
    // The tasks carry 10, 20 and 30 points. The what-if sum takes open easy and medium tasks, so
    // h1 counts toward the current points when done but not toward the projection while open.
    const std::vector<GameCombatAchievement> tasks = {
        caTask("e1", "Easy One", CATier::easy, 10),
        caTask("m1", "Medium One", CATier::medium, 20),
        caTask("h1", "Hard One", CATier::hard, 30),
    };
    {
        SCOPED_TRACE("no thresholds");
        const auto summary = CAPlanner::build(tasks, {}, {"e1"}, {}, {}, {}, 12, order);
        EXPECT_EQ(summary.currentPoints, 10);
        EXPECT_FALSE(summary.nextThreshold);
        EXPECT_FALSE(summary.pointsToNext);
        EXPECT_TRUE(summary.ladder.empty());
        EXPECT_FALSE(summary.whatIf.resultingThreshold);
        EXPECT_EQ(summary.whatIf.summaryLine,
                  "Finishing all remaining Easy+Medium = +20 pts \u2192 no thresholds loaded");
    }
    {
        SCOPED_TRACE("points exactly at a threshold, thresholds out of order");
        // With e1 done the player has exactly 10 points, and meeting a threshold counts as
        // reaching it. The ladder is sorted by points: progress to b is 10 / 30, c lacks 60 - 10 =
        // 50, and the projected 10 + 20 = 30 lands exactly on b.
        const auto summary = CAPlanner::build(tasks, {caThreshold("c", 60), caThreshold("a", 10), caThreshold("b", 30)},
                                              {"e1"}, {}, {}, {}, 12, order);
        ASSERT_EQ(summary.ladder.size(), 3U);
        EXPECT_EQ(summary.ladder[0].threshold.id, "a");
        EXPECT_TRUE(summary.ladder[0].isReached);
        EXPECT_DOUBLE_EQ(summary.ladder[0].progress, 1.0);
        EXPECT_EQ(summary.ladder[0].pointsRemaining, 0);
        EXPECT_DOUBLE_EQ(summary.ladder[1].progress, 10.0 / 30.0);
        EXPECT_EQ(summary.ladder[2].pointsRemaining, 50);
        ASSERT_TRUE(summary.nextThreshold);
        EXPECT_EQ(summary.nextThreshold->id, "b");
        EXPECT_EQ(summary.pointsToNext, 20);
        EXPECT_EQ(summary.whatIf.projectedPoints, 30);
        EXPECT_EQ(summary.whatIf.summaryLine, "Finishing all remaining Easy+Medium = +20 pts \u2192 Reward b");
    }
    {
        SCOPED_TRACE("projected below the lowest");
        // Nothing is done, so the projected 10 + 20 = 30 points fall under both thresholds. The
        // text names the lowest one, low, although it is listed second.
        const auto summary =
            CAPlanner::build(tasks, {caThreshold("high", 500), caThreshold("low", 100)}, {}, {}, {}, {}, 12, order);
        EXPECT_FALSE(summary.whatIf.resultingThreshold);
        EXPECT_EQ(summary.whatIf.summaryLine,
                  "Finishing all remaining Easy+Medium = +30 pts \u2192 short of Reward low");
    }
    {
        SCOPED_TRACE("a 0-point threshold; above the highest");
        // A target of 0 cannot be divided by, so progress takes fixed ends: 0.0 with no points and
        // 1.0 with 10. The threshold counts as reached either way, and no next one exists.
        const auto none = CAPlanner::build(tasks, {caThreshold("zero", 0)}, {}, {}, {}, {}, 12, order);
        EXPECT_TRUE(none.ladder[0].isReached);
        EXPECT_DOUBLE_EQ(none.ladder[0].progress, 0.0);
        EXPECT_FALSE(none.nextThreshold);
        const auto some = CAPlanner::build(tasks, {caThreshold("zero", 0)}, {"e1"}, {}, {}, {}, 12, order);
        EXPECT_DOUBLE_EQ(some.ladder[0].progress, 1.0);
        EXPECT_EQ(some.whatIf.resultingThreshold->id, "zero");
    }
    {
        SCOPED_TRACE("limit 0, limit above the open count, everything done");
        // The limit is a cap, not a required size: 0 gives an empty list, and 99 gives the three
        // open tasks.
        EXPECT_TRUE(CAPlanner::build(tasks, {}, {}, {}, {}, {}, 0, order).easiestRemaining.empty());
        EXPECT_EQ(CAPlanner::build(tasks, {}, {}, {}, {}, {}, 99, order).easiestRemaining.size(), 3U);
        const auto all = CAPlanner::build(tasks, {caThreshold("a", 10)}, {"e1", "m1", "h1"}, {}, {}, {}, 12, order);
        EXPECT_TRUE(all.easiestRemaining.empty());
        EXPECT_EQ(all.whatIf.remainingPoints, 0);
        EXPECT_EQ(all.whatIf.projectedPoints, 60);
        EXPECT_EQ(all.whatIf.summaryLine, "Finishing all remaining Easy+Medium = +0 pts \u2192 Reward a");
    }
}

TEST(CAPlannerBuild, EasiestRemainingOrderAndReasons) {
    const LocalizedNameOrder order("en_US");
    const std::vector<GameCombatAchievement> tasks = {
        caTask("h", "Hard Task", CATier::hard, 1, "zulrah", "Kill Count"),
        caTask("speed", "Quick", CATier::easy, 1, "obor", "Speed"),
        caTask("kc", "Slow", CATier::easy, 1, "obor", " Kill Count "),
        caTask("kills", "Zebra", CATier::easy, 5, "vorkath", "Perfection"),
        caTask("pts-high", "Alpha", CATier::easy, 3, "none-boss", "Restriction"),
        caTask("pts-low", "beta", CATier::easy, 2, "none-boss", "Restriction"),
        caTask("name-b", "Bravo", CATier::easy, 2, std::nullopt, "restriction"),
        caTask("name-a", "alpha two", CATier::easy, 2, std::nullopt, "RESTRICTION"),
        caTask("untyped", "Untyped", CATier::easy, 2),
    };
    // The task "kills" leads despite its 5 points, since vorkath has 3 kills; the recorded 0 for
    // obor gives no such boost. Among the restriction tasks, which match whatever their case, 2
    // points come before 3, and equal points go by name without regard to case: alpha two, beta,
    // Bravo.
    const CAPlanner::KillCounts kills{{"vorkath", 3}, {"obor", 0}};
    const auto summary = CAPlanner::build(tasks, {}, {}, {}, kills, {}, 12, order);
    std::vector<std::string> ids;
    for (const auto& ranked : summary.easiestRemaining) {
        ids.push_back(ranked.task.id);
    }
    // Tier, then a kill count at the boss, then type rank, points and name.
    EXPECT_EQ(ids, (std::vector<std::string>{"kills", "kc", "speed", "name-a", "pts-low", "name-b", "pts-high",
                                             "untyped", "h"}));
    EXPECT_EQ(summary.easiestRemaining[0].whyRanked,
              "Easy tier \u00B7 you have KC at this boss \u00B7 Perfection task");
    // Ranking trims the type and ignores its case, but the reason quotes it as stored, hence the
    // doubled spaces.
    EXPECT_EQ(summary.easiestRemaining[1].whyRanked, "Easy tier \u00B7  Kill Count  task");
    EXPECT_EQ(summary.easiestRemaining[7].whyRanked, "Easy tier \u00B7 2 pts");
    // A single point and a Kill Count type cannot lift a hard task above the easy ones, as tier is
    // compared first.
    EXPECT_EQ(summary.easiestRemaining[8].whyRanked, "Hard tier \u00B7 Kill Count task");
}

TEST(CAPlannerWiki, PathIsEncodedWithFallbackForEmptyName) {
    // Spaces become underscores, while ? and # are percent-encoded, since they would otherwise
    // start a query or fragment and cut the page name short.
    EXPECT_EQ(CAPlanner::wikiURL(caTask("t", "A b?c#", CATier::easy, 1)),
              "https://oldschool.runescape.wiki/w/A_b%3Fc%23");
    EXPECT_EQ(CAPlanner::wikiURL(caTask("t", "Can't Touch This (1/2)", CATier::easy, 1)),
              "https://oldschool.runescape.wiki/w/Can't_Touch_This_(1/2)");
    EXPECT_EQ(CAPlanner::wikiURL(caTask("t", "", CATier::easy, 1)),
              "https://oldschool.runescape.wiki/w/Combat_Achievements");
}

TEST(CAPlannerFilters, FilterTasksByEachKey) {
    const std::vector<GameCombatAchievement> tasks = {
        caTask("a", "Alpha", CATier::easy, 1, "obor", "Kill Count"),
        caTask("b", "Bravo", CATier::medium, 1, std::nullopt, "speed"),
        caTask("c", "Charlie", CATier::easy, 1, "bryophyta", " mechanical"),
        caTask("d", "Delta", CATier::easy, 1, std::nullopt, std::nullopt, "Do the delta thing"),
    };
    const auto ids = [](const std::vector<GameCombatAchievement>& list) {
        std::vector<std::string> out;
        for (const auto& task : list) {
            out.push_back(task.id);
        }
        return out;
    };
    using V = std::vector<std::string>;
    // Fixes the completion data for every query: a is done by ID and d by its description slug,
    // which is why the completed filter gives a and d.
    const auto run = [&](std::optional<CATier> tier, std::optional<std::string> type, std::optional<std::string> boss,
                         CACompletedFilter completion, std::optional<std::set<std::string>> fts) {
        return ids(CAPlanner::filterTasks(tasks, tier, type, boss, completion, fts, {"a"}, {"do-the-delta-thing"}, {}));
    };
    EXPECT_EQ(run(std::nullopt, std::nullopt, std::nullopt, CACompletedFilter::all, std::nullopt),
              (V{"a", "b", "c", "d"}));
    EXPECT_EQ(run(CATier::easy, std::nullopt, std::nullopt, CACompletedFilter::all, std::nullopt), (V{"a", "c", "d"}));
    // Types compare after trimming and without regard to case. The extra space is in the query
    // here and in the task for the mechanical query below.
    EXPECT_EQ(run(std::nullopt, std::string(" KILL COUNT"), std::nullopt, CACompletedFilter::all, std::nullopt),
              (V{"a"}));
    EXPECT_EQ(run(std::nullopt, std::string("Mechanical"), std::nullopt, CACompletedFilter::all, std::nullopt),
              (V{"c"}));
    // __none__ is a reserved key for tasks without a boss, not a slug.
    EXPECT_EQ(run(std::nullopt, std::nullopt, std::string("__none__"), CACompletedFilter::all, std::nullopt),
              (V{"b", "d"}));
    // Boss slugs are compared exactly, unlike types, so Obor finds nothing.
    EXPECT_EQ(run(std::nullopt, std::nullopt, std::string("Obor"), CACompletedFilter::all, std::nullopt), V{});
    EXPECT_EQ(run(std::nullopt, std::nullopt, std::nullopt, CACompletedFilter::all, std::set<std::string>{"c", "x"}),
              (V{"c"}));
    // An empty set filters everything out, whereas nullopt applies no search filter.
    EXPECT_EQ(run(std::nullopt, std::nullopt, std::nullopt, CACompletedFilter::all, std::set<std::string>{}), V{});
    EXPECT_EQ(run(std::nullopt, std::nullopt, std::nullopt, CACompletedFilter::completed, std::nullopt), (V{"a", "d"}));
    EXPECT_EQ(run(std::nullopt, std::nullopt, std::nullopt, CACompletedFilter::incomplete, std::nullopt),
              (V{"b", "c"}));
}

TEST(CAPlannerFilters, GroupsByBossGeneralLast) {
    const LocalizedNameOrder order("en_US");
    const std::vector<GameCombatAchievement> tasks = {
        caTask("g1", "Zed", CATier::easy, 1),
        caTask("k2", "beta", CATier::medium, 1, "kalphite-queen"),
        caTask("k1", "Alpha", CATier::medium, 1, "kalphite-queen"),
        caTask("k0", "Zulu", CATier::easy, 1, "kalphite-queen"),
        caTask("o1", "Obor task", CATier::easy, 1, "obor"),
        caTask("s2", "Same name b", CATier::easy, 1, "twin-b"),
        caTask("s1", "Same name a", CATier::easy, 1, "twin-a"),
    };
    // The general group shows no kill count even though the map has one for __none__. A recorded
    // 0, as for obor, is kept and differs from a boss missing in the map.
    const CAPlanner::KillCounts kills{{"obor", 0}, {"kalphite-queen", 12}, {"__none__", 4}};
    const std::map<std::string, std::string> names{{"obor", "Obor"}, {"twin-a", "Twins"}, {"twin-b", "twins"}};
    const auto groups = CAPlanner::groupByBoss(tasks, kills, names, order);
    ASSERT_EQ(groups.size(), 5U);
    // "kalphite-queen" sorts by its raw slug; equal names fall back to slugs.
    EXPECT_EQ(groups[0].bossKey, "kalphite-queen");
    EXPECT_EQ(groups[0].bossTitle, "Kalphite Queen");
    EXPECT_EQ(groups[0].killCount, 12);
    std::vector<std::string> order0;
    // Within a group easy comes before medium, then names sort without regard to case: Zulu,
    // Alpha, beta.
    for (const auto& task : groups[0].tasks) {
        order0.push_back(task.id);
    }
    EXPECT_EQ(order0, (std::vector<std::string>{"k0", "k1", "k2"}));
    EXPECT_EQ(groups[1].bossTitle, "Obor");
    EXPECT_EQ(groups[1].killCount, 0);
    EXPECT_EQ(groups[2].bossKey, "twin-a");
    EXPECT_EQ(groups[3].bossKey, "twin-b");
    EXPECT_FALSE(groups[3].killCount);
    EXPECT_EQ(groups[4].bossKey, "__none__");
    EXPECT_EQ(groups[4].bossTitle, "General");
    EXPECT_FALSE(groups[4].killCount);
    EXPECT_TRUE(CAPlanner::groupByBoss({}, kills, names, order).empty());
    // Empty pieces between hyphens are dropped, so leading, trailing and doubled ones leave no
    // stray spaces.
    EXPECT_EQ(CAPlanner::prettyBossTitle("-the--nightmare-"), "The Nightmare");
    EXPECT_EQ(CAPlanner::prettyBossTitle(""), "");
}

ResolvedFact caFact(std::string value, FactSource source) {
    ResolvedFact fact;
    fact.observation.valueJSON = std::move(value);
    fact.observation.source = source;
    return fact;
}

TEST(CAPlannerFilters, SyncStatusCountsTrueFactsBySource) {
    EXPECT_EQ(CAPlanner::syncStatus({}, {}).line(), "Sync: Connect 0 \u00B7 Dink 0 \u00B7 Manual 0");
    // A fact must read exactly "true" to count, which rules out 6, 7 and e. That leaves nine facts
    // but counts adding up to seven, so a true value alone is not enough. Connect has the two
    // synced facts, and Manual has 3 and d, one from each map.
    const CAPlanner::Facts byID{
        {"1", caFact("true", FactSource::synced)},   {"2", caFact("true", FactSource::synced)},
        {"3", caFact("true", FactSource::manual)},   {"4", caFact("true", FactSource::publicData)},
        {"5", caFact("true", FactSource::inferred)}, {"6", caFact("false", FactSource::synced)},
        {"7", caFact("True", FactSource::synced)},
    };
    const CAPlanner::Facts byName{
        {"a", caFact("true", FactSource::publicData)}, {"b", caFact("true", FactSource::unknown)},
        {"c", caFact("true", FactSource::inferred)},   {"d", caFact("true", FactSource::manual)},
        {"e", caFact("false", FactSource::synced)},
    };
    const auto status = CAPlanner::syncStatus(byID, byName);
    EXPECT_EQ(status, (CASyncStatus{.connectCount = 2, .dinkCount = 3, .manualCount = 2}));
    EXPECT_EQ(status.line(), "Sync: Connect 2 \u00B7 Dink 3 \u00B7 Manual 2");
}

TEST(CAPlannerFilters, TypeAndBossOptions) {
    const LocalizedNameOrder order("en_US");
    const std::vector<GameCombatAchievement> tasks = {
        caTask("1", "a", CATier::easy, 1, "zulrah", " Speed "),
        caTask("2", "b", CATier::easy, 1, "abyssal-sire", "   "),
        caTask("3", "c", CATier::easy, 1, "zulrah", "Speed"),
        caTask("4", "d", CATier::easy, 1, std::nullopt, "kill count"),
        caTask("5", "e", CATier::easy, 1, "Bryophyta"),
    };
    // Blank types are dropped, and " Speed " merges with "Speed" after trimming. By bytes the
    // capital S would sort first; the locale order puts kill count ahead.
    EXPECT_EQ(CAPlanner::availableTypes(tasks, order), (std::vector<std::string>{"kill count", "Speed"}));
    EXPECT_EQ(CAPlanner::availableBossSlugs(tasks, order),
              (std::vector<std::string>{"abyssal-sire", "Bryophyta", "zulrah"}));
}

}  // namespace
}  // namespace orvane
