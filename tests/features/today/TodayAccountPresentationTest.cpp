/*
 * Checks the account parts of the Today page: header line, profile name, celebrated goals, recent
 * progress rows and the audit panel. Small builders make snapshots, profiles and audit items; the
 * content functions turn these into finished texts, which are compared exactly. The current time,
 * where it matters, is passed in, and the formatter is fixed to US English and UTC, so results do
 * not vary by machine. The last test works out colour contrast itself instead of comparing text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "features/today/TodayAccountAuditPanelContent.h"
#include "features/today/TodayAccountPresentation.h"
#include "features/today/TodayHeaderContent.h"
#include "features/today/TodayPageContent.h"
#include "foundation/DatabaseDateCoding.h"
#include "kit/LocalizedFormatter.h"

namespace orvane {
namespace {

// The parsed value is used without a check, so the text passed in must be a valid date.
Instant accountAt(const char* text) { return *DatabaseDateCoding::date(text); }

HiscoreSkill accountSkill(const std::string& name, std::int64_t level, std::int64_t xp) {
    HiscoreSkill skill;
    skill.name = name;
    skill.level = level;
    skill.xp = xp;
    return skill;
}

HiscoreActivity accountActivity(const std::string& name, std::optional<std::int64_t> score) {
    HiscoreActivity activity;
    activity.name = name;
    activity.score = score;
    return activity;
}

// Combat 98: base (80 + 80 + 35) / 4 plus melee 0.325 × (77 + 77).
std::vector<HiscoreSkill> accountCombatSkills(const std::string& overallName, std::int64_t total) {
    // 48.75 + 50.05 is 98.8, and the level shown is that cut down to 98. Prayer 70 enters the sum
    // halved, as 35. The name of the total row is a parameter because the header and the audit
    // panel treat its letter case differently.
    return {
        accountSkill(overallName, total, 1), accountSkill("Attack", 77, 1),    accountSkill("Strength", 77, 1),
        accountSkill("Defence", 80, 1),      accountSkill("Hitpoints", 80, 1), accountSkill("Prayer", 70, 1),
        accountSkill("Ranged", 1, 1),        accountSkill("Magic", 1, 1),
    };
}

HiscoreSnapshot accountSnapshot(const std::string& id, const char* fetchedAt, std::vector<HiscoreSkill> skills,
                                std::vector<HiscoreActivity> activities = {}) {
    HiscoreSnapshot snapshot;
    snapshot.id = id;
    snapshot.fetchedAt = accountAt(fetchedAt);
    snapshot.skills = std::move(skills);
    snapshot.activities = std::move(activities);
    return snapshot;
}

// The id repeats the name, so profiles in one test need different names to be distinct.
PlayerProfile accountProfile(const std::string& name, std::optional<std::string> rsn, bool active) {
    PlayerProfile profile;
    profile.id = name;
    profile.name = name;
    profile.rsn = std::move(rsn);
    profile.isActive = active;
    return profile;
}

TEST(TodayHeader, SummaryReadsNameCombatAndGroupedTotal) {
    const LocalizedFormatter formatter("en_US", "UTC");
    const auto snapshot = accountSnapshot("s", "2026-03-01T10:00:00Z", accountCombatSkills("Overall", 1520));
    EXPECT_EQ(TodayHeaderContent::summary("Main", snapshot, formatter), "Main \u00b7 Combat 98 \u00b7 Total 1,520");
    // Missing figures become dashes, so the line keeps its three parts even without a snapshot.
    EXPECT_EQ(TodayHeaderContent::summary("Main", std::nullopt, formatter),
              "Main \u00b7 Combat \u2014 \u00b7 Total \u2014");
    // The header matches "Overall" exactly; the combat level still shows.
    const auto lower = accountSnapshot("s", "2026-03-01T10:00:00Z", accountCombatSkills("overall", 1520));
    EXPECT_EQ(TodayHeaderContent::summary("Main", lower, formatter), "Main \u00b7 Combat 98 \u00b7 Total \u2014");
}

// The first active profile supplies the name: its RSN with outer whitespace removed, or the
// profile's own name when the RSN is unset or blank. With no active profile the model's RSN is
// returned exactly as given, spaces included.
TEST(TodayHeader, ProfileNameTable) {
    const struct {
        const char* label;
        std::vector<PlayerProfile> profiles;
        const char* modelRSN;
        const char* expected;
    } cases[] = {
        {"trimmed RSN", {accountProfile("Iron", std::string("  Zezima \n"), true)}, "model", "Zezima"},
        {"unset RSN", {accountProfile("Iron", std::nullopt, true)}, "model", "Iron"},
        {"blank RSN", {accountProfile("Iron", std::string(" \t"), true)}, "model", "Iron"},
        {"first active wins",
         {accountProfile("Other", std::string("A"), false), accountProfile("Iron", std::string("B"), true)},
         "model",
         "B"},
        {"no active profile", {accountProfile("Iron", std::string("B"), false)}, " Model RSN ", " Model RSN "},
    };
    for (const auto& entry : cases) {
        EXPECT_EQ(TodayPageContent::profileName(entry.profiles, entry.modelRSN), entry.expected) << entry.label;
    }
}

// A completion counts from this very instant back to just under 48 hours. At 47 h 59 min it is
// still kept, at exactly 48 h it is gone, and one a minute ahead is not shown yet. The kept goals
// stay in input order.
TEST(TodayHeader, CelebrationsLastUnderFortyEightHours) {
    const Instant now = accountAt("2026-03-03T12:00:00Z");
    const auto completed = [](const std::string& id, std::optional<Instant> at) {
        PlayerGoal goal;
        goal.id = id;
        goal.state = GoalState::completed;
        goal.completedAt = at;
        return goal;
    };
    // It has a completion time one hour back, well inside the window, so its state alone must
    // exclude it.
    PlayerGoal active = completed("active", now - std::chrono::hours(1));
    active.state = GoalState::active;
    const std::vector<PlayerGoal> goals{
        completed("recent", now - std::chrono::hours(47) - std::chrono::minutes(59)),
        completed("old", now - std::chrono::hours(48)),
        completed("future", now + std::chrono::minutes(1)),
        completed("unset", std::nullopt),
        active,
        completed("now", now),
    };
    const auto celebrated = TodayPageContent::celebratedGoals(goals, now);
    ASSERT_EQ(celebrated.size(), 2u);
    EXPECT_EQ(celebrated[0].id, "recent");
    EXPECT_EQ(celebrated[1].id, "now");
}

TEST(TodayAccount, RecentProgressRowsForSkillsAndActivities) {
    const LocalizedFormatter formatter("en_US", "UTC");
    // Pairs with the newer snapshot so that each row takes a different path: level up with XP, XP
    // alone, level up without XP, first visible score, and grown scores. "Overall" gains 89,900 XP
    // and must still produce no row.
    const auto older =
        accountSnapshot("old", "2026-03-01T10:00:00Z",
                        {accountSkill("Overall", 1500, 100), accountSkill("Farming", 70, 1'000),
                         accountSkill("Attack", 60, 5'000), accountSkill("Cooking", 50, 100)},
                        {accountActivity("Zulrah", std::nullopt), accountActivity("Clue Scrolls (all)", 10),
                         accountActivity("Collections Logged", 1'000)});
    const auto newer = accountSnapshot("new", "2026-03-01T12:00:00Z",
                                       {accountSkill("Overall", 1510, 90'000), accountSkill("Farming", 71, 3'000),
                                        accountSkill("Attack", 60, 7'500), accountSkill("Cooking", 51, 100)},
                                       {accountActivity("Zulrah", 5), accountActivity("Clue Scrolls (all)", 12),
                                        accountActivity(" Collections Logged ", 1'250)});
    GameBoss zulrah;
    zulrah.slug = "zulrah";
    // Spaces and capitals differ from the snapshot's "Zulrah" on purpose; the boss must still be
    // recognised, which gives the row its KC wording instead of the general "Updated" one.
    zulrah.hiscoreActivityName = " ZULRAH ";
    // The snapshots are passed newest first.
    const auto rows = TodayAccountPresentation::recentProgress({newer, older}, {zulrah},
                                                               accountAt("2026-03-01T13:00:00Z"), 10, formatter);
    std::vector<std::string> titles;
    for (const auto& row : rows) {
        titles.push_back(row.title);
    }
    // Skills first (never "Overall"), then activities.
    ASSERT_EQ(rows.size(), 6u) << ::testing::PrintToString(titles);
    // A missing title is recorded as a failure and a blank row is returned, so the checks that
    // follow still run and the end iterator is never dereferenced.
    const auto find = [&](const std::string& title) {
        const auto it = std::find_if(rows.begin(), rows.end(), [&](const auto& row) { return row.title == title; });
        EXPECT_NE(it, rows.end()) << title;
        return it == rows.end() ? TodayProgressPreview{} : *it;
    };
    for (std::size_t index = 0; index < 3; ++index) {
        EXPECT_NE(rows[index].id.find("-skill-"), std::string::npos);
    }
    for (std::size_t index = 3; index < 6; ++index) {
        EXPECT_NE(rows[index].id.find("-activity-"), std::string::npos);
        EXPECT_EQ(rows[index].iconKind, TodaySoftIconKind::navigationActivities);
    }
    // The level change goes into the detail and the XP difference, 3,000 - 1,000, into the reward.
    const auto farming = find("Farming Level Up");
    EXPECT_EQ(farming.detail, "Level 70 \u2192 71");
    EXPECT_EQ(farming.reward, "+2,000 XP");
    EXPECT_EQ(farming.iconKind, TodaySoftIconKind::skillFarming);
    EXPECT_EQ(farming.id, "new-skill-farming");
    // XP rose from 5,000 to 7,500 at an unchanged level 60, so the title says progress and the
    // detail has no level change to show.
    const auto attack = find("Attack Progress");
    EXPECT_EQ(attack.detail, "Public Hiscores snapshot");
    EXPECT_EQ(attack.reward, "+2,500 XP");
    EXPECT_EQ(attack.iconKind, TodaySoftIconKind::navigationSkills);
    // XP is 100 in both snapshots, so there is no gain to print and the reward names the new level
    // instead.
    EXPECT_EQ(find("Cooking Level Up").reward, "Level 51");
    // The older score is absent, so no difference can be formed; the reward is the full count of 5
    // rather than "+5".
    const auto boss = find("Zulrah KC Increased");
    EXPECT_EQ(boss.detail, "Now visible on public Hiscores");
    EXPECT_EQ(boss.reward, "5 KC");
    // The newer name has spaces around it and still pairs with the older one. The reward is 1,250
    // - 1,000, and the id uses the trimmed, lower-case name.
    const auto log = find("Collection Log Updated");
    EXPECT_EQ(log.detail, "1,000 \u2192 1,250 entries");
    EXPECT_EQ(log.reward, "+250 entries");
    EXPECT_EQ(log.id, "new-activity-collections logged");
    EXPECT_EQ(find("Clue Scrolls (all) Updated").reward, "+2 score");
    EXPECT_FALSE(rows[0].age.empty());

    // Cut at the limit, skills first.
    const auto cut = TodayAccountPresentation::recentProgress({newer, older}, {zulrah},
                                                              accountAt("2026-03-01T13:00:00Z"), 2, formatter);
    // The limit of 2 applies to the joined list, not to skills and activities separately, so both
    // places go to skills.
    ASSERT_EQ(cut.size(), 2u);
    EXPECT_NE(cut[1].id.find("-skill-"), std::string::npos);
    // One snapshot has nothing to be compared with, so there are no rows; a limit of zero also
    // gives none.
    EXPECT_TRUE(
        TodayAccountPresentation::recentProgress({newer}, {}, accountAt("2026-03-01T13:00:00Z"), 5, formatter).empty());
    EXPECT_TRUE(
        TodayAccountPresentation::recentProgress({newer, older}, {}, accountAt("2026-03-01T13:00:00Z"), 0, formatter)
            .empty());
}

// Names are matched after trimming and without regard to case. A skill such as Slayer, without an
// icon of its own in this set, gets the general skills icon.
TEST(TodayAccount, SkillIconsAndEmptyTexts) {
    EXPECT_EQ(TodayAccountPresentation::skillIcon(" Farming "), TodaySoftIconKind::skillFarming);
    EXPECT_EQ(TodayAccountPresentation::skillIcon("HERBLORE"), TodaySoftIconKind::skillHerblore);
    EXPECT_EQ(TodayAccountPresentation::skillIcon("Slayer"), TodaySoftIconKind::navigationSkills);
    // The flag separates two reasons for an empty list: no earlier snapshot to compare with, or a
    // comparison that found no gain.
    EXPECT_EQ(TodayAccountPresentation::emptyProgressText(false).title, "One more snapshot needed");
    EXPECT_EQ(TodayAccountPresentation::emptyProgressText(true).title,
              "No public progress since the previous snapshot");
}

AccountAuditItem accountItem(const std::string& id) {
    AccountAuditItem item;
    item.title = id;
    return item;
}

// The rows are read by position: name, combat, total, quick wins, then the one that reads
// "Pending" until a snapshot exists. Inserting or moving a row means changing the indexes in this
// test.
TEST(TodayAccount, PanelTable) {
    const LocalizedFormatter formatter("en_US", "UTC");
    const Instant now = accountAt("2026-03-01T12:00:00Z");
    const auto snapshot = accountSnapshot("s", "2026-03-01T11:00:00Z", accountCombatSkills("overall", 2277));
    // Wins are added up across categories: two unlock thresholds and one quest make three.
    StoredAuditReport threeWins;
    threeWins.report.quickWins.unlockThresholds = {accountItem("a"), accountItem("b")};
    threeWins.report.quickWins.eligibleQuests = {accountItem("c")};
    const StoredAuditReport noWins;

    const auto none = TodayAccountAuditPanelContent::make("Main", std::nullopt, std::nullopt, false, now, formatter);
    EXPECT_EQ(none.detail, "Not connected");
    EXPECT_EQ(none.rows[1].value, "\u2014");
    EXPECT_EQ(none.rows[2].value, "\u2014");
    EXPECT_EQ(none.rows[3].value, "\u2014");
    EXPECT_EQ(none.rows[3].tone, OrvaneProgressTone::neutral);
    EXPECT_EQ(none.rows[4].value, "Pending");
    EXPECT_FALSE(none.canRerunAudit);
    // Having no snapshot outranks a running audit, so the detail does not change to the auditing
    // text.
    EXPECT_EQ(TodayAccountAuditPanelContent::make("Main", std::nullopt, std::nullopt, true, now, formatter).detail,
              "Not connected");

    // A snapshot without a report is enough to allow an audit; the detail then says where the data
    // came from instead of counting wins.
    const auto publicData = TodayAccountAuditPanelContent::make("Main", snapshot, std::nullopt, false, now, formatter);
    EXPECT_EQ(publicData.detail, "Public data");
    EXPECT_TRUE(publicData.canRerunAudit);
    // Lower-case "overall" counts here, grouped; combat is never grouped.
    EXPECT_EQ(publicData.rows[2].value, "2,277");
    EXPECT_EQ(publicData.rows[1].value, "98");
    EXPECT_NE(publicData.rows[4].value, "Pending");

    const auto wins = TodayAccountAuditPanelContent::make("Main", snapshot, threeWins, false, now, formatter);
    EXPECT_EQ(wins.detail, "3 quick wins");
    EXPECT_EQ(wins.rows[3].value, "3");
    EXPECT_EQ(wins.rows[3].tone, OrvaneProgressTone::positive);
    // A finished report with no wins differs from no report in the detail, which says "0 quick
    // wins". Its badge still shows the neutral dash, so a zero never gets the positive tone.
    const auto zero = TodayAccountAuditPanelContent::make("Main", snapshot, noWins, false, now, formatter);
    EXPECT_EQ(zero.detail, "0 quick wins");
    EXPECT_EQ(zero.rows[3].value, "\u2014");
    EXPECT_EQ(zero.rows[3].tone, OrvaneProgressTone::neutral);

    // While an audit runs, its text replaces the win count of the stored report, and starting
    // another is not allowed.
    const auto running = TodayAccountAuditPanelContent::make("Main", snapshot, threeWins, true, now, formatter);
    EXPECT_EQ(running.detail, "Auditing\u2026");
    EXPECT_FALSE(running.canRerunAudit);

    EXPECT_EQ(TodayAccountAuditPanelContent::make("  Main \n", snapshot, noWins, false, now, formatter).rows[0].value,
              "Main");
    // A name made up of whitespace is empty after trimming and gets a placeholder, so the badge is
    // never blank.
    EXPECT_EQ(TodayAccountAuditPanelContent::make(" \t", snapshot, noWins, false, now, formatter).rows[0].value,
              "Unnamed profile");
}

// The WCAG relative luminance. Channels run from 0 to 255 and are scaled to 0 to 1, then made
// linear before weighting, since sRGB values are not proportional to light. The weights add up to
// 1, so black gives 0 and white gives 1.
double relativeLuminance(double red, double green, double blue) {
    const auto linear = [](double channel) {
        channel /= 255;
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(red) + 0.7152 * linear(green) + 0.0722 * linear(blue);
}

// The badge is bgHeader at 0.7 over the panel's bgPanel.
double contrastOnBadge(ColorToken text, bool dark) {
    const SrgbColor header = resolve(ColorToken::bgHeader, dark);
    const SrgbColor panel = resolve(ColorToken::bgPanel, dark);
    // Mixes one channel of the translucent badge with what lies beneath: 200 over 100 gives 140 +
    // 30 = 170. Text must be measured against this mixture, as neither colour alone is what
    // appears behind it.
    const auto over = [](std::uint8_t top, std::uint8_t below) { return 0.7 * top + 0.3 * below; };
    const double background = relativeLuminance(over(header.red(), panel.red()), over(header.green(), panel.green()),
                                                over(header.blue(), panel.blue()));
    const SrgbColor value = resolve(text, dark);
    const double foreground = relativeLuminance(value.red(), value.green(), value.blue());
    // The lighter side goes on top, so the ratio is at least 1 whichever of text and badge is
    // brighter. Black on white gives 1.05 / 0.05 = 21.
    return (std::max(background, foreground) + 0.05) / (std::min(background, foreground) + 0.05);
}

// Every value the panel shows can be read on its badge, in both schemes:
// the name and "Pending" (neutral) as well as the levels (positive).
TEST(TodayAccount, PanelValuesAreLegibleOnTheirBadges) {
    const LocalizedFormatter formatter("en_US", "UTC");
    const Instant now = accountAt("2026-03-01T12:00:00Z");
    const auto snapshot = accountSnapshot("s", "2026-03-01T11:00:00Z", accountCombatSkills("Overall", 2277));
    StoredAuditReport wins;
    wins.report.quickWins.eligibleQuests = {accountItem("c")};
    // Two states are needed to meet both tones: without a snapshot the quick wins badge is
    // neutral, and with one win it is positive.
    for (const auto& content : {TodayAccountAuditPanelContent::make("Main", std::nullopt, std::nullopt, false, now,
                                                                    formatter),
                                TodayAccountAuditPanelContent::make("Main", snapshot, wins, false, now, formatter)}) {
        for (const auto& row : content.rows) {
            for (const bool dark : {true, false}) {
                // The colour is asked for by tone, as the panel gives it, so a new palette value
                // or tone mapping is checked here too. The ratio must reach 3 in both the dark and
                // the light scheme.
                EXPECT_GE(contrastOnBadge(TodayAccountAuditPanelContent::valueColor(row.tone), dark), 3.0)
                    << row.label << (dark ? " dark" : " light");
            }
        }
    }
}

}  // namespace
}  // namespace orvane
