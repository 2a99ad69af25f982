/*
 * Checks the texts and states that the account page derives from its state: skill order, XP gained
 * over a window, freshness, fetch panel, empty state, snapshot tables and gear strip. Most tests
 * fill an AccountPageState, pass it to a pure-looking content function with a fixed time, and
 * compare the result. Where a formatter is needed it is fixed to US English and UTC, so the
 * expected separators do not depend on the machine.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "features/account/AccountPageContent.h"
#include "features/account/AccountSkillOrder.h"
#include "features/account/XPGainedWindow.h"
#include "support/RecordBuilders.h"

namespace orvane {
namespace {

using std::chrono::seconds;

const Instant kNow = Instant{} + seconds(1'750'000'000);

using testing::makeGearSnapshot;
using testing::makeItem;
using testing::makeProfile;

// Without an XP value the snapshot gets no Overall row at all, which is how the baseline case
// below obtains a snapshot that cannot be compared.
HiscoreSnapshot snapshot(const std::string& id, Instant fetchedAt, std::optional<std::int64_t> overallXP) {
    HiscoreSnapshot made;
    made.id = id;
    made.profileID = "p1";
    made.fetchedAt = fetchedAt;
    if (overallXP) {
        made.skills.push_back({"Overall", 1, 1500, *overallXP});
    }
    return made;
}

// The sorter hands back pointers to rows, so the names are copied out for comparison while the
// rows are still alive.
std::vector<std::string> names(const std::vector<const HiscoreSkill*>& skills) {
    std::vector<std::string> out;
    for (const auto* skill : skills) {
        out.push_back(skill->name);
    }
    return out;
}

TEST(AccountPageContentTest, SkillsFollowTheGameOrderThenNameForUnknownSkills) {
    const std::vector<HiscoreSkill> skills{{"Sailing", 1, 1, 0},
                                           {"Attack", 1, 1, 0},
                                           {"Overall", 1, 1, 0},
                                           {"Construction", 1, 1, 0},
                                           {"attack", 1, 1, 0}};
    // The order entries are themselves out of order, so the number decides and not the position:
    // 0, 2, 5 gives Overall, Attack, Construction. Names without an entry follow by name. "attack"
    // does not match "Attack", and lands after "Sailing" because capitals sort before small
    // letters.
    const std::vector<SkillOrderEntry> order{{2, "Attack"}, {0, "Overall"}, {5, "Construction"}};
    EXPECT_EQ(names(AccountSkillOrder::sorted(skills, order)),
              (std::vector<std::string>{"Overall", "Attack", "Construction", "Sailing", "attack"}));
    // With no order entries every skill counts as unknown, and the name alone decides.
    EXPECT_EQ(names(AccountSkillOrder::sorted(skills, {})),
              (std::vector<std::string>{"Attack", "Construction", "Overall", "Sailing", "attack"}));
}

TEST(AccountPageContentTest, XPWindowBaselines) {
    const auto current = snapshot("now", kNow, 1'000'000);
    const auto day = seconds(86400);
    struct Case {
        const char* name;
        std::vector<HiscoreSnapshot> older;
        std::int64_t days;
        std::optional<std::string> baseline;
        std::int64_t gained;
    };
    // The baseline is the newest snapshot at or before the cutoff, which lies the given number of
    // days before the current one. For 7 days, d3 is too recent and d8 beats d40, so the gain is
    // 1,000,000 - 800,000 = 200,000. For 30 days just d40 is old enough, giving 900,000. A loss is
    // reported as 0, and a baseline without Overall is still chosen but also gives 0.
    const std::vector<Case> cases{
        {"only the current snapshot", {}, 7, std::nullopt, 0},
        {"exactly at the cutoff", {snapshot("edge", kNow - 7 * day, 400'000)}, 7, "edge", 600'000},
        {"a second after the cutoff", {snapshot("late", kNow - 7 * day + seconds(1), 400'000)}, 7, std::nullopt, 0},
        {"8 and 40 days, 7-day window",
         {snapshot("d3", kNow - 3 * day, 900'000), snapshot("d8", kNow - 8 * day, 800'000),
          snapshot("d40", kNow - 40 * day, 100'000)},
         7,
         "d8",
         200'000},
        {"8 and 40 days, 30-day window",
         {snapshot("d3", kNow - 3 * day, 900'000), snapshot("d8", kNow - 8 * day, 800'000),
          snapshot("d40", kNow - 40 * day, 100'000)},
         30,
         "d40",
         900'000},
        {"equal times: first in the list",
         {snapshot("first", kNow - 9 * day, 10), snapshot("second", kNow - 9 * day, 20)},
         7,
         "first",
         999'990},
        {"baseline above current", {snapshot("more", kNow - 8 * day, 2'000'000)}, 7, "more", 0},
        {"baseline without Overall", {snapshot("bare", kNow - 8 * day, std::nullopt)}, 7, "bare", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The current snapshot is part of the list, as its first element, and must not be picked
        // as its own baseline.
        std::vector<HiscoreSnapshot> all{current};
        all.insert(all.end(), c.older.begin(), c.older.end());
        const auto window = XPGainedWindow::measure("w", c.days, current, all);
        // The index refers to the combined list, not to c.older, so it is turned back into an id
        // there. A missing baseline is compared as null.
        EXPECT_EQ(window.baselineIndex ? std::optional(all[*window.baselineIndex].id) : std::nullopt, c.baseline);
        EXPECT_EQ(window.gained, c.gained);
    }
}

TEST(AccountPageContentTest, SnapshotTurnsStaleAtSixHours) {
    // The limit itself is already stale: 21,600 s is six hours, while 21,540 s is one minute less.
    EXPECT_EQ(AccountPageContent::snapshotFreshness(kNow - seconds(21600), kNow), FreshnessState::stale);
    EXPECT_EQ(AccountPageContent::snapshotFreshness(kNow - seconds(21540), kNow), FreshnessState::cached);
}

TEST(AccountPageContentTest, FetchPanelTitlesAndEnabling) {
    struct Case {
        bool activeProfile;
        std::string rsn;
        bool fetching;
        AccountPageContent::FetchPanel expected;
    };
    // The expected values are title, button text, whether the button is enabled and whether a
    // fetch is running. An active profile changes the texts; the name and the running fetch decide
    // the enabling. Spaces and tabs count as no name, whereas a newline counts as one.
    const std::vector<Case> cases{
        {false, "", false, {"Connect a character", "Connect & fetch", false, false}},
        {true, "", false, {"Jagex connection", "Refresh snapshot", false, false}},
        {true, " \t ", false, {"Jagex connection", "Refresh snapshot", false, false}},
        {false, "\n", false, {"Connect a character", "Connect & fetch", true, false}},
        {true, "Zezima", false, {"Jagex connection", "Refresh snapshot", true, false}},
        {false, "Zezima", true, {"Connect a character", "Connect & fetch", false, true}},
    };
    for (const auto& c : cases) {
        AccountPageState state;
        // The profile that may be active comes second, so looking at the first profile alone would
        // give the wrong title.
        state.profiles = {makeProfile("p0", false), makeProfile("p1", c.activeProfile)};
        state.rsn = c.rsn;
        state.isFetchingHiscores = c.fetching;
        EXPECT_EQ(AccountPageContent::fetchPanelOf(state), c.expected) << c.rsn;
    }
}

TEST(AccountPageContentTest, EmptyStateAsksForTheNameOnlyWhileNoneIsEntered) {
    const LocalizedFormatter format("en_US", "UTC");
    struct Case {
        const char* rsn;
        bool activeProfile;
        const char* message;
    };
    // A blank name asks for the name whether or not a profile is active. Once a name is entered,
    // the message names the button that the fetch panel shows for the same state.
    const Case cases[] = {
        {"", false, "Enter your RSN above to save the first public Jagex snapshot on this computer."},
        {" \t", true, "Enter your RSN above to save the first public Jagex snapshot on this computer."},
        {"Dink Tester", true, "Press Refresh snapshot above to save the first public Jagex snapshot on this computer."},
        {"Zezima", false, "Press Connect & fetch above to save the first public Jagex snapshot on this computer."},
    };
    for (const auto& c : cases) {
        AccountPageState state;
        state.profiles = {makeProfile("p1", c.activeProfile)};
        state.rsn = c.rsn;
        EXPECT_EQ(AccountPageContent::make(state, kNow, format).emptyStateMessage, c.message) << c.rsn;
    }
}

TEST(AccountPageContentTest, EndingWarningsAndOfflineNotice) {
    const LocalizedFormatter format("en_US", "UTC");
    AccountPageState state;
    // No snapshot is set yet, so the offline notice carries the issue text without a time of last
    // update.
    state.startupWarnings = {{"Backup failed"}, {"Disk full"}};
    state.fetchIssue = "Enter a RuneScape name.";
    auto content = AccountPageContent::make(state, kNow, format);
    EXPECT_EQ(content.ending, AccountPageContent::Ending::emptyState);
    EXPECT_EQ(content.backupWarnings, (std::vector<std::string>{"Backup failed", "Disk full"}));
    EXPECT_EQ(content.offline, (AccountPageContent::OfflineNotice{"Enter a RuneScape name.", std::nullopt}));

    // While the first fetch runs, the page ends with nothing, because the prompt to fetch would be
    // out of place.
    state.isFetchingHiscores = true;
    EXPECT_EQ(AccountPageContent::make(state, kNow, format).ending, AccountPageContent::Ending::nothing);

    // The fetch flag and the issue are still set here: a stored snapshot takes precedence over
    // both for the ending, and its fetch time now fills the offline notice.
    state.currentSnapshot = snapshot("s", kNow - seconds(60), 5);
    content = AccountPageContent::make(state, kNow, format);
    EXPECT_EQ(content.ending, AccountPageContent::Ending::snapshot);
    EXPECT_EQ(content.offline->lastUpdated, kNow - seconds(60));

    // Dismissing a text removes each warning that carries it, so both "a" entries go.
    EXPECT_EQ(AccountPageContent::withoutWarning({{"a"}, {"b"}, {"a"}}, "a"),
              std::vector<PlayerDatabaseWarning>{{"b"}});
}

TEST(AccountPageContentTest, SnapshotTablesTexts) {
    const LocalizedFormatter format("en_US", "UTC");
    AccountPageState state;
    auto current = snapshot("s", kNow, 13'034'431);
    current.skills.push_back({"Attack", std::nullopt, 99, 13'034'431});
    current.skills[0].level = 2277;
    // Each activity is name, rank and score. Mimic with score 0 and Obor with no score are left
    // out of the table, which leaves "2 scored". Vorkath has a score but no rank, so it stays and
    // reads "Unranked".
    current.activities = {{"Zulrah", 12'345, 1'234},
                          {"Vorkath", std::nullopt, 50},
                          {"Mimic", 3, 0},
                          {"Obor", std::nullopt, std::nullopt}};
    state.currentSnapshot = current;
    state.snapshots = {current};
    // Taken by value, since the content it belongs to is a temporary that is gone after this
    // statement.
    const auto section = *AccountPageContent::make(state, kNow, format).snapshot;
    EXPECT_EQ(section.skillsDetail, "2 rows");
    // Attack comes first although Overall was added first, because nothing here sets an order and
    // the names decide. A skill without a rank shows a dash, unlike an activity.
    EXPECT_EQ(section.skills[0], (AccountPageContent::SkillRow{"Attack", "Level 99", "13,034,431 XP", "\u2014"}));
    EXPECT_EQ(section.skills[1], (AccountPageContent::SkillRow{"Overall", "Level 2277", "13,034,431 XP", "#1"}));
    EXPECT_EQ(section.activitiesDetail, "2 scored");
    EXPECT_EQ(section.activities, (std::vector<AccountPageContent::ActivityRow>{{"Zulrah", "1,234", "#12,345"},
                                                                                {"Vorkath", "50", "Unranked"}}));
    // The one stored snapshot is the current one, so there is no baseline: the gain is 0 and the
    // flag is true.
    EXPECT_EQ(section.xpWindows[0], (AccountPageContent::XPWindowText{"Last 7 days", "+0 XP", true}));
    EXPECT_EQ(section.xpWindows[1].label, "Last 30 days");
    // The history line counts the rows as stored, including the two activities that the table
    // leaves out.
    EXPECT_EQ(AccountPageContent::historyDetail(current), "2 skills \u00b7 4 activities");

    state.currentSnapshot->activities = {};
    EXPECT_EQ(AccountPageContent::make(state, kNow, format).snapshot->activitiesDetail, "0 scored");
}

TEST(AccountPageContentTest, GearStripStates) {
    AccountPageState state;
    auto strip = AccountPageContent::gearStripOf(state);
    EXPECT_EQ(strip.body, AccountPageContent::GearBody::hint);
    EXPECT_EQ(strip.capturedAt, std::nullopt);

    state.gearSnapshots = {makeGearSnapshot("g2", kNow), makeGearSnapshot("g1", Instant{})};
    // Each entry is slot, item id and quantity. Slot 8 has no name and item 12345 is not among the
    // known items, so both fall back to their numbers. The quantity of 120 arrows does not show on
    // the tile.
    state.latestGearItems = {{0, 10828, 1}, {8, 12345, 1}, {13, 892, 120}};
    state.items = {makeItem(10828, "Helm of neitiznot"), makeItem(892, "Rune arrow")};
    strip = AccountPageContent::gearStripOf(state);
    EXPECT_EQ(strip.capturedAt, kNow);
    EXPECT_EQ(strip.body, AccountPageContent::GearBody::tiles);
    EXPECT_EQ(strip.tiles,
              (std::vector<AccountPageContent::GearTile>{
                  {0, "Head", "Helm of neitiznot"}, {8, "Slot 8", "Item 12345"}, {13, "Ammo", "Rune arrow"}}));

    // The items are still in the state, but an issue takes precedence and empties the tiles, so
    // old gear is not shown beside the error.
    state.gearIssue = "Equipment payload could not be parsed.";
    strip = AccountPageContent::gearStripOf(state);
    EXPECT_EQ(strip.body, AccountPageContent::GearBody::issue);
    EXPECT_TRUE(strip.tiles.empty());
}

}  // namespace
}  // namespace orvane
