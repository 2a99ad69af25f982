/*
 * Pins down the verdict that ProgressConfidenceEvaluator gives a goal from its age, its XP
 * snapshots and the raw events received. The helpers build those inputs as offsets from one fixed
 * moment, and the assess wrapper passes them on with that moment, an XP table and a calendar, so
 * the tests supply the time themselves. Expected values are whole assessments, state and sentence
 * together, and an empty optional means that there is no verdict. The cases cover snapshots alone,
 * goal states, events, a shared payload sample and weeks that cross a clock change.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "features/goals/GoalTestValues.h"
#include "features/goals/ProgressConfidenceEvaluator.h"
#include "support/SharedData.h"

namespace orvane {
namespace {

using namespace testing;
using State = ProgressConfidenceState;

const Instant now = utc(2024, 6, 1, 12);
// Level 10 costs 1,000 XP and no level above it has a row, so a goal for level 99 has no target XP
// with this table.
const std::vector<XPTableEntry> table = {{1, 0}, {10, 1'000}};

struct Point {
    // May be a fraction, to sit just beside a limit of whole days, or negative for a snapshot
    // later than now.
    double daysAgo;
    std::int64_t xp;
};

// Keeps the order of the points, which the callers list oldest first.
std::vector<HiscoreSnapshot> history(const std::vector<Point>& points) {
    std::vector<HiscoreSnapshot> snapshots;
    for (const auto& point : points) {
        snapshots.push_back(snapshotAt(daysBefore(now, point.daysAgo), point.xp));
    }
    return snapshots;
}

// Takes the goal by value, so one base goal such as attack can be given many ages without being
// changed.
PlayerGoal created(PlayerGoal goal, double daysAgo) {
    goal.createdAt = daysBefore(now, daysAgo);
    return goal;
}

// Received one day ago unless told otherwise, which is recent enough to end a drift. The payload
// stays raw text, as the evaluator has to find the skill or boss in it.
RawPlayerEvent event(std::string type, std::string payload, double daysAgo = 1, bool parseError = false) {
    RawPlayerEvent raw;
    raw.id = "e";
    raw.type = std::move(type);
    raw.payloadJSON = std::move(payload);
    raw.receivedAt = daysBefore(now, daysAgo);
    raw.hasParseError = parseError;
    return raw;
}

std::optional<ProgressConfidenceAssessment> assess(const PlayerGoal& goal,
                                                   const std::vector<HiscoreSnapshot>& snapshots,
                                                   const std::vector<RawPlayerEvent>& events = {},
                                                   const std::vector<GameBoss>& bosses = {},
                                                   const std::vector<XPTableEntry>& xpTable = table,
                                                   const char* zone = "Europe/London") {
    return ProgressConfidenceEvaluator::assess(goal, snapshots, events, bosses, now, xpTable, LocalCalendar(zone));
}

// The count is in whole weeks, rounded down: 27.9 days without a touch give 3, and 28 days give 4.
ProgressConfidenceAssessment drifting(int weeks) {
    return {State::drifting, "No snapshots or events touched this goal for " + std::to_string(weeks) + " weeks."};
}
const ProgressConfidenceAssessment stuck{State::stuck, "Pace is flat \u2014 no measurable progress for 2 weeks."};
ProgressConfidenceAssessment improving(int weeks) {
    return {State::improving,
            "Pace is positive and " + std::to_string(weeks) + " of the last 4 weeks moved the needle."};
}

// Growth in three of the last four weeks, 23 days of pace window.
const std::vector<Point> threeGrowingWeeks = {{29, 100}, {20, 200}, {13, 300}, {6, 400}};
// A week grows when its end value exceeds its start value, each taken from the newest snapshot up
// to then. The extra point 22 days back takes the oldest week from 100 to 150; the later ones end
// at 200, 300 and 500. Without that point, as in the list above, the oldest week starts and ends
// at 100 and does not count.
const std::vector<Point> fourGrowingWeeks = {{29, 100}, {22, 150}, {20, 200}, {13, 300}, {0, 500}};

// Three weeks or more without a touch drift, even where the flat pace would also count as stuck.
// Short of that, a goal at least two weeks old is stuck when neither of the last two weeks grew.
// Improving needs at least three growing weeks out of four and a pace with a known target. What
// fits none of these has no verdict, for instance 100, 200, 300, 300, where two weeks grew and the
// newest did not.
TEST(ProgressConfidence, VerdictsFromSnapshotsAlone) {
    struct Case {
        const char* name;
        PlayerGoal goal;
        std::vector<Point> points;
        std::optional<ProgressConfidenceAssessment> expected;
    };
    const PlayerGoal attack = skillGoal("Attack", 10);
    // With no snapshot, the goal's own age counts as the time without a touch. With one, the
    // shorter of the two ages counts: a snapshot 40 days back means five weeks for a goal of 60
    // days, but only 2 days for a goal made 2 days ago.
    const Case cases[] = {
        {"nothing for 21 days", created(attack, 21), {}, drifting(3)},
        {"nothing for 27 days", created(attack, 27.9), {}, drifting(3)},
        {"nothing for 28 days", created(attack, 28), {}, drifting(4)},
        {"nothing for 20 days 23 hours", created(attack, 20 + 23.0 / 24), {}, stuck},
        // A goal cannot have stood still for longer than it has existed.
        {"a goal made a moment ago", created(attack, 1.0 / 86'400), {}, std::nullopt},
        {"a custom goal made a moment ago", created(customGoal(0, 3), 1.0 / 86'400), {}, std::nullopt},
        {"a young goal without data", created(attack, 2), {}, std::nullopt},
        {"a goal just under two weeks old", created(attack, 13.9), {}, std::nullopt},
        {"a goal two weeks old without data", created(attack, 14), {}, stuck},
        {"a young goal over an old snapshot", created(attack, 2), {{40, 500}}, std::nullopt},
        {"a young goal over flat snapshots", created(attack, 10), {{20, 500}, {10, 500}, {1, 500}}, std::nullopt},
        {"one snapshot", created(attack, 60), {{1, 500}}, stuck},
        {"a snapshot from the future", created(attack, 60), {{-1, 500}}, stuck},
        {"an old snapshot drifts before it is stuck", created(attack, 60), {{40, 500}}, drifting(5)},
        {"growth in the newest week only", created(attack, 60), {{20, 100}, {10, 100}, {1, 200}}, std::nullopt},
        {"growth in the week before only", created(attack, 60), {{20, 100}, {10, 200}, {1, 200}}, std::nullopt},
        {"three growing weeks with an ETA", created(attack, 60), threeGrowingWeeks, improving(3)},
        {"three growing weeks over two years", created(skillGoal("Attack", 99), 60), threeGrowingWeeks,
         std::nullopt},  // no table row for 99: the pace is still collecting
        {"two growing weeks", created(attack, 60), {{29, 100}, {20, 200}, {13, 300}, {6, 300}}, std::nullopt},
        {"four growing weeks", created(attack, 60), fourGrowingWeeks, improving(4)},
        {"a custom goal never moves", created(customGoal(1, 3), 60), fourGrowingWeeks, stuck},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(assess(c.goal, history(c.points)), c.expected) << c.name;
    }
    // At 300 XP in 23 days, the 99,999,600 XP still to go would take far longer than two years.
    // That is still a known pace, unlike with the empty table below, which gives the goal no
    // target.
    const std::vector<XPTableEntry> farTarget = {{1, 0}, {10, 100'000'000}};
    EXPECT_EQ(assess(created(attack, 60), history(threeGrowingWeeks), {}, {}, farTarget), improving(3))
        << "a pace beyond two years still improves";
    EXPECT_EQ(assess(created(attack, 60), history(fourGrowingWeeks), {}, {}, {}), std::nullopt)
        << "four growing weeks while the pace collects";
}

// Both inputs would give an active goal a verdict: without data a goal of 60 days drifts for 8
// weeks, and the growing weeks would be improving. The empty result is thus due to the state
// alone.
TEST(ProgressConfidence, OnlyActiveGoalsAreAssessed) {
    for (const auto state : {GoalState::paused, GoalState::completed, GoalState::archived}) {
        PlayerGoal goal = created(skillGoal("Attack", 10), 60);
        goal.state = state;
        EXPECT_EQ(assess(goal, {}), std::nullopt) << toString(state);
        EXPECT_EQ(assess(goal, history(threeGrowingWeeks)), std::nullopt) << toString(state);
    }
}

// The shape of a Dink level-up: the levelled skill and every skill's level.
const char* attackLevelUp = R"({"type": "LEVEL", "extra": {"levelledSkills": {"Attack": 30},
    "allSkills": {"Attack": 30, "Strength": 28, "Defence": 25}}})";

// Each case has a snapshot 30 days back and one event a day old. If the event concerns the goal,
// the time without a touch falls to a day and the flat pace makes the goal stuck; if not, 30 days
// give a drift of 4 weeks. An event thus ends the drift without counting as growth. Upper and
// lower case do not matter in names, but a skill merely listed under allSkills does not count.
TEST(ProgressConfidence, EventsTouchTheGoalsTheyAreAbout) {
    // This row links the activity named in the goal to the slug, so a payload that holds only
    // chambers-of-xeric can match.
    const std::vector<GameBoss> bosses = {
        {"chambers-of-xeric", "Great Olm", "Chambers of Xeric", std::nullopt, std::nullopt, "", std::nullopt}};
    const auto oldSnapshot = history({{30, 500}});  // four weeks without a touch
    struct Case {
        const char* name;
        PlayerGoal goal;
        RawPlayerEvent event;
        bool touched;
    };
    const Case cases[] = {
        {"the levelled skill", skillGoal("attack", 10), event("LEVEL", attackLevelUp), true},
        {"a skill listed but not levelled", skillGoal("Strength", 10), event("LEVEL", attackLevelUp), false},
        {"a lower-case type", skillGoal("Attack", 10), event("level", attackLevelUp), true},
        {"a parse error", skillGoal("Attack", 10), event("LEVEL", attackLevelUp, 1, true), false},
        {"a loot event", skillGoal("Attack", 10), event("LOOT", attackLevelUp), false},
        {"the boss's slug only", killCountGoal("Chambers of Xeric", 10),
         event("KILL_COUNT", R"({"extra": {"boss": "chambers-of-xeric", "count": 3}})"), true},
        {"the activity name", killCountGoal("Chambers of Xeric", 10),
         event("KILL_COUNT", R"({"extra": {"boss": "CHAMBERS OF XERIC", "count": 3}})"), true},
        {"another boss", killCountGoal("Chambers of Xeric", 10),
         event("KILL_COUNT", R"({"extra": {"boss": "Zulrah", "count": 3}})"), false},
        {"a level-up for a kill-count goal", killCountGoal("Chambers of Xeric", 10), event("LEVEL", attackLevelUp),
         false},
        {"a custom goal", customGoal(0, 2), event("KILL_COUNT", R"({"extra": {"boss": "Zulrah"}})"), false},
    };
    for (const auto& c : cases) {
        const auto result = assess(created(c.goal, 60), oldSnapshot, {c.event}, bosses);
        EXPECT_EQ(result, c.touched ? std::optional(stuck) : std::optional(drifting(4))) << c.name;
    }
    // Without a boss of that activity only the activity name is searched for.
    EXPECT_EQ(assess(created(killCountGoal("Chambers of Xeric", 10), 60), oldSnapshot,
                     {event("KILL_COUNT", R"({"extra": {"boss": "chambers-of-xeric"}})")}),
              drifting(4));
}

TEST(ProgressConfidence, TheSharedLevelUpFixtureTouchesOnlyTheLevelledSkill) {
    const auto folder = sharedFolder("fixtures/dink");
    if (!folder) {
        GTEST_SKIP() << "no shared fixtures";
    }
    std::stringstream text;
    // The temporary file stream lives to the end of this statement, long enough for its buffer to
    // be copied.
    text << std::ifstream(*folder / "level.json").rdbuf();
    const auto levelUp = event("LEVEL", text.str());
    const auto oldSnapshot = history({{30, 500}});
    EXPECT_EQ(assess(created(skillGoal("Attack", 10), 60), oldSnapshot, {levelUp}), stuck);
    EXPECT_EQ(assess(created(skillGoal("Strength", 10), 60), oldSnapshot, {levelUp}), drifting(4));
}

TEST(ProgressConfidence, WeeksAreLocalCalendarWeeks) {
    // A London week across the spring clock change is 167 hours, across the
    // autumn one in New York 169; a fixed zone's is always 168.
    const LocalCalendar london("Europe/London");
    const Instant sunday = utc(2024, 3, 31, 12);
    // 13:00 in London on 31 March goes back to 13:00 on 24 March. In UTC that is from 12:00 to
    // 13:00, one hour short of seven full days.
    EXPECT_EQ(london.addingDays(sunday, -7), std::optional(sunday - std::chrono::hours{167}));
    EXPECT_EQ(LocalCalendar("America/New_York").addingDays(utc(2024, 11, 4, 12), -7),
              std::optional(utc(2024, 11, 4, 12) - std::chrono::hours{169}));
    // Etc names carry a reversed sign, so this zone is one hour ahead of UTC, without clock
    // changes.
    EXPECT_EQ(LocalCalendar("Etc/GMT-1").addingDays(sunday, -7), std::optional(sunday - std::chrono::hours{168}));
    EXPECT_THROW(LocalCalendar("Nowhere/Atlantis"), std::exception);

    // A snapshot 167.5 hours back lies before the start of the 167-hour London
    // week, which so begins with a value and grows; a 168-hour week begins
    // before any snapshot and cannot show growth.
    const Instant after = utc(2024, 4, 1, 0, 15);
    // 10,080 minutes less 30 are 167.5 hours, which puts this snapshot at 00:45 UTC on 25 March.
    // The London week starts half an hour after it, at 01:15, and a 168-hour week half an hour
    // before it, at 00:15.
    const std::vector<HiscoreSnapshot> snapshots = {snapshotAt(after - std::chrono::minutes{7 * 24 * 60 - 30}, 100),
                                                    snapshotAt(after - std::chrono::minutes{10}, 200)};
    PlayerGoal goal = skillGoal("Attack", 10);
    // Old enough for a stuck verdict, so the goal's age cannot be what leaves the London result
    // empty.
    goal.createdAt = daysBefore(after, 40);
    const auto inLondon =
        ProgressConfidenceEvaluator::assess(goal, snapshots, std::vector<RawPlayerEvent>{}, {}, after, table, london);
    const auto inGMTPlusOne = ProgressConfidenceEvaluator::assess(goal, snapshots, std::vector<RawPlayerEvent>{}, {},
                                                                  after, table, LocalCalendar("Etc/GMT-1"));
    EXPECT_EQ(inLondon, std::nullopt) << "the newest week grew";
    EXPECT_EQ(inGMTPlusOne, stuck) << "the week began before the first snapshot";
}

}  // namespace
}  // namespace orvane
