/*
 * Checks AccountAuditBuilder::build, which turns one AccountAuditInput into a report of quick
 * wins, a snapshot summary and setup nudges. The tests vary the hiscore snapshot, the content
 * lists and the progress slugs, then compare titles, reasons and order. Most start from
 * settledInput and replace the fields they care about. Progress has three states here: completed,
 * tracked but not completed, and unknown; a prerequisite counts as met in the first alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/audit/AccountAuditBuilder.h"

namespace orvane {
namespace {

HiscoreSkill skill(const std::string& name, std::int64_t level) { return {name, std::nullopt, level, 0}; }

// Ids are fixed because the tests look at skills and activities; leaving out activities gives a
// snapshot with no kill counts.
HiscoreSnapshot snapshotWith(std::vector<HiscoreSkill> skills, std::vector<HiscoreActivity> activities = {}) {
    HiscoreSnapshot snapshot;
    snapshot.id = "s1";
    snapshot.profileID = "p1";
    snapshot.skills = std::move(skills);
    snapshot.activities = std::move(activities);
    return snapshot;
}

// The name differs from the slug, so an expected title such as "heavy name" proves that the report
// shows the name. Requirements hold skill levels first, then prerequisite slugs.
GameQuest quest(const std::string& slug, ContentRequirements requirements = {}) {
    GameQuest made;
    made.slug = slug;
    made.name = slug + " name";
    made.requirements = std::move(requirements);
    return made;
}

// Keeps the order of the items, so a single comparison checks which entries were listed and how
// they were sorted.
std::vector<std::string> titles(const std::vector<AccountAuditItem>& items) {
    std::vector<std::string> out;
    for (const auto& item : items) {
        out.push_back(item.title);
    }
    return out;
}

// A profile that already uses every planning feature, so nudges stay quiet.
AccountAuditInput settledInput() {
    AccountAuditInput input;
    input.goals = {PlayerGoal{}};
    input.routines = {PlayerRoutine{}};
    input.trackedQuestSlugs = {"tracked"};
    return input;
}

TEST(AccountAuditBuilderTest, UnlockThresholdsWithinTwoLevelsOnlyAndByExactSkillName) {
    struct Case {
        std::int64_t level;
        bool listed;
    };
    // The threshold is 70, so 68 and 69 are two and one levels short and are listed. 67 is three
    // short, and 70 or more has already unlocked it.
    for (const Case c : {Case{68, true}, Case{69, true}, Case{67, false}, Case{70, false}, Case{75, false}}) {
        auto input = settledInput();
        input.snapshot = snapshotWith({skill("Agility", c.level)});
        // The twin has the same level but a lower-case skill name that matches no snapshot skill,
        // so it must not add a second win.
        input.unlockThresholds = {{"u1", "Agility", 70, "Shortcut", std::nullopt},
                                  {"u2", "agility", 70, "Lower-case twin", std::nullopt}};
        const auto wins = AccountAuditBuilder::build(input).quickWins.unlockThresholds;
        SCOPED_TRACE(c.level);
        if (c.listed) {
            // Stops the test before wins[0] is read if the list is empty.
            ASSERT_EQ(wins.size(), 1u);
            EXPECT_EQ(wins[0].title, "Shortcut");
            EXPECT_EQ(wins[0].reason, "Because Agility is " + std::to_string(c.level) + " and Shortcut unlocks at 70.");
        } else {
            EXPECT_TRUE(wins.empty());
        }
    }
}

TEST(AccountAuditBuilderTest, UnlockNoteIsTheReasonAndTitlesSortIgnoringCase) {
    auto input = settledInput();
    input.snapshot = snapshotWith({skill("Agility", 68), skill("Herblore", 37)});
    input.unlockThresholds = {{"u1", "Agility", 70, "zeah shortcut", std::nullopt},
                              {"u2", "Herblore", 38, "Prayer potion", "Brew your own restores."},
                              {"u3", "Agility", 69, "Agility pyramid", std::nullopt}};
    // All three are within range: 68 against 70, 37 against 38 and 68 against 69. They come back
    // by title, although "zeah shortcut" was entered first.
    const auto wins = AccountAuditBuilder::build(input).quickWins.unlockThresholds;
    EXPECT_EQ(titles(wins), (std::vector<std::string>{"Agility pyramid", "Prayer potion", "zeah shortcut"}));
    // A threshold's own note replaces the generated "Because ..." sentence.
    EXPECT_EQ(wins[1].reason, "Brew your own restores.");
}

TEST(AccountAuditBuilderTest, WithoutSnapshotOnlyRequirementFreeContentIsListed) {
    AccountAuditInput input;
    // Level 1 would be trivial to meet, but without a snapshot the level is unknown, and unknown
    // is not treated as 1. The same holds for the quest below that asks for Attack 1.
    input.unlockThresholds = {{"u1", "Agility", 1, "Anything", std::nullopt}};
    input.quests = {quest("cooks-assistant"), quest("dragon-slayer", {{{"Attack", 1}}, {}}), quest("done")};
    input.completedQuestSlugs = {"done"};
    const auto report = AccountAuditBuilder::build(input);
    EXPECT_TRUE(report.quickWins.unlockThresholds.empty());
    EXPECT_EQ(titles(report.quickWins.eligibleQuests), std::vector<std::string>{"cooks-assistant name"});
    EXPECT_EQ(report.quickWins.eligibleQuests[0].reason,
              "Because your current levels and quest progress meet cooks-assistant name's requirements.");
    // With nothing to summarise, the summary equals a default-constructed one.
    EXPECT_EQ(report.snapshotSummary, AccountAuditSnapshotSummary{});
}

TEST(AccountAuditBuilderTest, QuestsSortByRequirementScoreKeepingContentOrderOnTies) {
    auto input = settledInput();
    input.snapshot = snapshotWith({skill("Attack", 50), skill("Cooking", 50)});
    // "a" is tracked but not completed, so "blocked" has a prerequisite known to be unfinished.
    // "never-heard" is in neither list, and that unknown state disqualifies a quest too.
    input.trackedQuestSlugs = {"a", "pre"};
    input.completedQuestSlugs = {"pre"};
    input.quests = {quest("heavy", {{{"Attack", 40}}, {}}),        quest("second-tie", {{{"Cooking", 10}}, {}}),
                    quest("first-of-pre", {{}, {"pre"}}),          quest("blocked", {{}, {"a"}}),
                    quest("unknown-quest", {{}, {"never-heard"}}), quest("too-low", {{{"Attack", 60}}, {}})};
    // Attack 40 weighs most and goes last even though it was entered first. The two lighter quests
    // keep their input order. "too-low" drops out because it needs Attack 60 against a level of
    // 50.
    EXPECT_EQ(titles(AccountAuditBuilder::build(input).quickWins.eligibleQuests),
              (std::vector<std::string>{"second-tie name", "first-of-pre name", "heavy name"}));
}

TEST(AccountAuditBuilderTest, TwelveEligibleDiaryTasksGiveTenInSlugThenSortOrder) {
    auto input = settledInput();
    input.snapshot = snapshotWith({skill("Attack", 1)});
    input.diaries = {{"varrock-easy", "Varrock", DiaryTier::easy, ""},
                     {"ardougne-easy", "Ardougne", DiaryTier::easy, ""}};
    // Tasks go in backwards, with sort order 6 - i and Varrock ahead of Ardougne, so the input
    // order cannot pass by accident. For i = 0 the pair is V6 and A6.
    for (int i = 0; i < 6; ++i) {
        input.diaryTasks.push_back({"v" + std::to_string(i), "varrock-easy", 6 - i, "V" + std::to_string(6 - i), {}});
        input.diaryTasks.push_back({"a" + std::to_string(i), "ardougne-easy", 6 - i, "A" + std::to_string(6 - i), {}});
    }
    // Sort order 0 would put this task first if completed tasks were not filtered out.
    input.diaryTasks.push_back({"done", "ardougne-easy", 0, "Done already", {}});
    input.diaryTasks.push_back({"x", "zeah-easy", 9, "Region-less", {}});
    input.completedDiaryTaskIDs = {"done"};
    const auto tasks = AccountAuditBuilder::build(input).quickWins.eligibleDiaryTasks;
    // "ardougne-easy" sorts before "varrock-easy", giving six A tasks and then V1 to V4. The limit
    // of ten cuts V5, V6 and the zeah-easy task, whose slug comes last.
    EXPECT_EQ(titles(tasks), (std::vector<std::string>{"A1", "A2", "A3", "A4", "A5", "A6", "V1", "V2", "V3", "V4"}));
    EXPECT_EQ(tasks[0].reason, "Because you can complete this Ardougne diary task right now.");
}

TEST(AccountAuditBuilderTest, DiaryTaskNamesItsSlugWithoutDiaryAndSeesTrackedTasksAsKnown) {
    auto input = settledInput();
    input.snapshot = snapshotWith({});
    input.trackedQuestSlugs = {};
    // Tracked but not completed, so "prior-task" is known to be unfinished and t1 is held back.
    input.trackedDiaryTaskIDs = {"prior-task"};
    input.completedQuestSlugs = {};
    input.diaryTasks = {{"t1", "zeah-easy", 1, "Needs a known-incomplete task", {{}, {"prior-task"}}},
                        {"t2", "zeah-easy", 2, "Free", {}}};
    const auto tasks = AccountAuditBuilder::build(input).quickWins.eligibleDiaryTasks;
    ASSERT_EQ(titles(tasks), std::vector<std::string>{"Free"});
    // No diary has this slug, so the reason falls back to the slug where a region name would
    // stand.
    EXPECT_EQ(tasks[0].reason, "Because you can complete this zeah-easy diary task right now.");
}

TEST(AccountAuditBuilderTest, SummaryOfAMaxedAccount) {
    // The total level is taken from this "overall" row and not added up: the eight skills below
    // sum to just 792. The row must also stay out of the top skills, where 2277 would win.
    std::vector<HiscoreSkill> skills{{"overall", 1, 2277, 4'600'000'000}};
    for (const char* name : {"Attack", "Strength", "Defence", "Hitpoints", "Ranged", "Prayer", "Magic", "Agility"}) {
        skills.push_back(skill(name, 99));
    }
    auto input = settledInput();
    input.snapshot = snapshotWith(skills);
    const auto summary = AccountAuditBuilder::build(input).snapshotSummary;
    // The game's usual formula gives (99 + 99 + 49) / 4 = 61.75 from Defence, Hitpoints and half
    // of Prayer, plus 0.325 * 198 = 64.35 from melee; 126.1 is rounded down.
    EXPECT_EQ(summary.combatLevel, 126);
    EXPECT_EQ(summary.totalLevel, 2277);
    // Every skill ties at 99, so names decide: Agility was added last but leads, and the list
    // stops at three.
    EXPECT_EQ(titles(summary.topSkills), (std::vector<std::string>{"Agility", "Attack", "Defence"}));
    EXPECT_EQ(summary.topSkills[0].reason, "Because Agility is level 99 in your latest snapshot.");
}

TEST(AccountAuditBuilderTest, KillCountsArePositiveScoresTopFiveStable) {
    auto input = settledInput();
    // Zero and missing scores are no kills and are dropped. The five activities tied at 7 test
    // both the stable order and the cut.
    input.snapshot = snapshotWith({skill("Attack", 10)}, {{"Zero", 1, 0},
                                                          {"None", std::nullopt, std::nullopt},
                                                          {"T1", 5, 7},
                                                          {"T2", 6, 7},
                                                          {"Big", 1, 900},
                                                          {"T3", 7, 7},
                                                          {"T4", 8, 7},
                                                          {"T5", 9, 7}});
    const auto summary = AccountAuditBuilder::build(input).snapshotSummary;
    // "Big" leads with 900, then the ties follow in input order, and T5 falls outside the limit of
    // five.
    EXPECT_EQ(titles(summary.notableKillCounts), (std::vector<std::string>{"Big", "T1", "T2", "T3", "T4"}));
    EXPECT_EQ(summary.notableKillCounts[0].reason, "Because Big has 900 kills on your public hiscores.");
    // Attack alone is not enough to work out a combat level, and there is no "overall" row, so
    // both values stay empty instead of being guessed.
    EXPECT_EQ(summary.combatLevel, std::nullopt);
    EXPECT_EQ(summary.totalLevel, std::nullopt);
}

TEST(AccountAuditBuilderTest, NudgeTexts) {
    AccountAuditInput input;
    PlayerRoutine archived;
    // An archived routine does not count as set up, so the routine nudge still appears.
    archived.isArchived = true;
    input.routines = {archived};
    const auto nudges = AccountAuditBuilder::build(input).setupNudges;
    // The order is fixed as goals, routines, quests, and the indexed checks below rely on it.
    ASSERT_EQ(nudges.size(), 3u);
    EXPECT_EQ(nudges[0], (AccountAuditNudge{AccountAuditNudgeKind::goals, "Add a goal",
                                            "Because this profile has no goals yet \u2014 start from a template in "
                                            "Plans."}));
    EXPECT_EQ(nudges[1], (AccountAuditNudge{AccountAuditNudgeKind::routines, "Start a herb run routine",
                                            "Because no routines are set up yet \u2014 herb runs are a strong daily "
                                            "default."}));
    EXPECT_EQ(nudges[2], (AccountAuditNudge{AccountAuditNudgeKind::questBulkEntry, "Enter quest progress",
                                            "Because quest completion is still unknown \u2014 bulk check-off unlocks "
                                            "eligible-now filters."}));

    // When a "herb-run" template exists, its title replaces the built-in nudge text.
    GameRoutineTemplate herbs;
    herbs.slug = "herb-run";
    herbs.title = "Herb run";
    input.routineTemplates = {herbs};
    input.goals = {PlayerGoal{}};
    // One tracked quest is enough to silence the quest nudge, even with nothing completed. The
    // goal silences its own, which leaves the routine nudge alone.
    input.trackedQuestSlugs = {"cooks-assistant"};
    const auto fewer = AccountAuditBuilder::build(input).setupNudges;
    ASSERT_EQ(fewer.size(), 1u);
    EXPECT_EQ(fewer[0].title, "Herb run");
    EXPECT_TRUE(AccountAuditBuilder::build(settledInput()).setupNudges.empty());
}

}  // namespace
}  // namespace orvane
