/*
 * Checks the values that the Today screen derives from stored records: timer countdown, grave
 * reminder, due routines, session ticker, owned items and weakness suggestion. Builders make
 * minimal records, and those that need a time place it relative to one fixed instant, which is
 * also handed to the time-dependent calls. Tables then walk the boundaries of each rule. Many
 * results are optional, and the tests keep "nothing to show" apart from an empty but present
 * value.
 */
#include "features/today/TodayReadouts.h"

#include <gtest/gtest.h>

#include <chrono>

#include "features/tray/TrayMenuModel.h"
#include "support/WeaknessFixtures.h"

namespace orvane {
namespace {

using namespace std::chrono_literals;
namespace wf = weakness_fixtures;

// Noon on a fixed day stands in for the clock, so exact boundaries such as 3600 against 3601
// seconds give the same result on each run.
const Instant kNow = std::chrono::sys_days{std::chrono::year{2026} / 1 / 7} + 12h;

// The offset is a floating-point duration so that cases can use fractions of a second, and a
// negative one gives a timer that is already ready. The explicit cast is needed because such a
// duration does not convert implicitly to one with integer ticks.
GrowTimer readyIn(std::string id, std::chrono::duration<double> fromNow, bool dismissed = false) {
    GrowTimer timer;
    timer.id = id;
    timer.label = "Timer " + id;
    timer.readyAt = kNow + std::chrono::duration_cast<Instant::duration>(fromNow);
    timer.isDismissed = dismissed;
    return timer;
}

DeathRecord deathAt(std::string id, Instant at) {
    DeathRecord death;
    death.id = std::move(id);
    // This reads the id from the record, since the parameter has already been moved from. The
    // prefix keeps the event id different from the death id, so mixing them up would fail a test.
    death.eventID = "e-" + death.id;
    death.at = at;
    return death;
}

PlayerRoutine routine(std::string id, RoutineCadence cadence, bool complete) {
    PlayerRoutine r;
    r.id = std::move(id);
    r.title = r.id;
    r.cadence = cadence;
    r.isCompleteForRun = complete;
    return r;
}

GameItem item(std::int64_t id, std::string slug) {
    GameItem i;
    i.id = id;
    i.slug = std::move(slug);
    return i;
}

// The type is optional because an event may have none, and the payload is passed as raw text so
// that a case can supply something that is not JSON.
RawPlayerEvent event(std::optional<std::string> type, std::string payload) {
    RawPlayerEvent e;
    e.id = "ev";
    e.type = std::move(type);
    e.payloadJSON = std::move(payload);
    e.receivedAt = kNow;
    return e;
}

std::string bankPayload(std::int64_t itemID) {
    return R"({"type":"BANK_SNAPSHOT","data":{"items":[{"id":)" + std::to_string(itemID) + R"(,"quantity":1}]}})";
}

TEST(TodayReadouts, MenuBarCountdownRoundsUpAndMatchesTheTrayMenu) {
    struct Case {
        double seconds;
        const char* text;
    };
    // Seconds are rounded up before formatting: 3599.2 becomes 3600 and switches to the hour form,
    // while 3599 stays at 59:59. The hour form drops the seconds, so 7505, which is 2 h 5 min 5 s,
    // reads 2h 05m. Zero and negative values read Ready.
    const Case cases[] = {{3599.2, "1h 00m"}, {3599, "59:59"},  {0.2, "00:01"}, {0, "Ready"},
                          {-30, "Ready"},     {7505, "2h 05m"}, {249, "04:09"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        const std::vector<GrowTimer> timers = {readyIn("a", std::chrono::duration<double>(c.seconds))};
        EXPECT_EQ(TodayReadouts::menuBarCountdownText(timers, kNow), c.text);
        // The tray's title and first menu line are the same text.
        const auto tray = TrayMenuModel::make(TodayReadouts::activeGrowTimers(timers), {}, false, kNow);
        EXPECT_EQ(tray.title, c.text);
        EXPECT_EQ(tray.entries.front().title, c.text);
    }
    EXPECT_EQ(TodayReadouts::menuBarCountdownText({}, kNow), std::nullopt);
    // The dismissed timer is already past its time, yet it gives no text instead of Ready.
    EXPECT_EQ(TodayReadouts::menuBarCountdownText({readyIn("gone", -5s, true)}, kNow), std::nullopt);
}

TEST(TodayReadouts, SoonestTimerSkipsDismissedAndKeepsTheEarlierOnATie) {
    // The dismissed timer would be the soonest at 10 s, and the next two tie at 60 s, so one list
    // tests both rules.
    const std::vector<GrowTimer> timers = {readyIn("dismissed", 10s, true), readyIn("first", 60s),
                                           readyIn("second", 60s), readyIn("later", 90s)};
    EXPECT_EQ(TodayReadouts::soonestActiveGrowTimer(timers)->id, "first");
    const auto active = TodayReadouts::activeGrowTimers(timers);
    // A wrong size must stop the test here, because the lines below index into the vector.
    ASSERT_EQ(active.size(), 3u);
    EXPECT_EQ(active[0].id, "first");
    EXPECT_EQ(active[2].id, "later");
    EXPECT_EQ(TodayReadouts::soonestActiveGrowTimer({readyIn("x", 1s, true)}), std::nullopt);
}

TEST(TodayReadouts, GraveWindowIsFourGravesInclusive) {
    struct Case {
        const char* name;
        std::vector<DeathRecord> deaths;
        std::int64_t graveMinutes;
        // This holds the id of a dismissed death, not its event id.
        std::optional<std::string> dismissed;
        std::optional<std::string> expected;
    };
    // The window is four times the grave minutes: 4 x 15 min = 3600 s, and 4 x 30 min = 7200 s.
    // Newest means first in the list, with no sorting: when the first entry is two hours old, the
    // result is empty although the second is one minute old. A future death has a negative age and
    // so falls inside the window. INT64_MAX minutes times four would not fit in 64 bits, yet the
    // year-old death must still be found.
    const std::vector<Case> cases = {
        {"exactly four graves old", {deathAt("d1", kNow - 3600s)}, 15, std::nullopt, "d1"},
        {"one second older", {deathAt("d1", kNow - 3601s)}, 15, std::nullopt, std::nullopt},
        {"dated in the future", {deathAt("d1", kNow + 10min)}, 15, std::nullopt, "d1"},
        {"newest dismissed hides an older one in the window",
         {deathAt("d2", kNow - 1min), deathAt("d1", kNow - 2min)},
         15,
         "d2",
         std::nullopt},
        {"an older dismissal does not hide the newest", {deathAt("d2", kNow - 1min)}, 15, "d1", "d2"},
        {"only the newest is considered",
         {deathAt("d2", kNow - 2h), deathAt("d1", kNow - 1min)},
         15,
         std::nullopt,
         std::nullopt},
        {"a longer grave", {deathAt("d1", kNow - 7200s)}, 30, std::nullopt, "d1"},
        {"a huge grave does not overflow", {deathAt("d1", kNow - 24h * 365)}, INT64_MAX, std::nullopt, "d1"},
        {"a negative grave only keeps now", {deathAt("d1", kNow - 1s)}, -5, std::nullopt, std::nullopt},
        {"no deaths", {}, 15, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto death = TodayReadouts::graveAssistantDeath(c.deaths, c.graveMinutes, c.dismissed, kNow);
        EXPECT_EQ(death ? std::optional(death->id) : std::nullopt, c.expected);
    }
}

TEST(TodayReadouts, DueRoutinesLeaveOutManualAndCompleteOnes) {
    // It is daily and open, so the archived flag alone can keep it out of the result.
    auto archived = routine("archived", RoutineCadence::daily, false);
    archived.isArchived = true;
    const std::vector<PlayerRoutine> routines = {routine("weekly-done", RoutineCadence::weekly, true),
                                                 routine("manual", RoutineCadence::manual, false),
                                                 routine("daily-open", RoutineCadence::daily, false),
                                                 routine("weekly-open", RoutineCadence::weekly, false), archived};
    std::vector<std::string> ids;
    for (const auto& r : TodayReadouts::dueRoutines(routines)) {
        ids.push_back(r.id);
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"daily-open", "weekly-open"}));
}

TEST(TodayReadouts, TickerFollowsTheFirstOpenSession) {
    // The closed session comes first and is more recent, so picking the first entry or the latest
    // start would return the wrong one.
    PlayerSessionSummary closed;
    closed.session.id = "newest-closed";
    closed.session.startedAt = kNow - 1h;
    closed.session.endedAt = kNow - 30min;
    PlayerSessionSummary open;
    open.session.id = "older-open";
    open.session.startedAt = kNow - 3h;
    const auto ticker = TodayReadouts::currentSessionTicker({closed, open}, {}, {}, {}, kNow);
    ASSERT_TRUE(ticker);
    EXPECT_EQ(ticker->sessionID, "older-open");
    // An open session has no end, so its duration runs up to the given now: 3 h = 10800 s.
    EXPECT_EQ(ticker->durationSeconds, 3 * 3600.0);
    EXPECT_EQ(TodayReadouts::currentSessionTicker({closed}, {}, {}, {}, kNow), std::nullopt);
}

TEST(TodayReadouts, OwnedItemsFromGearTheFirstBankEventOrTheStoredBank) {
    const std::vector<GameItem> items = {item(4151, "abyssal-whip"), item(11802, "armadyl-godsword"),
                                         item(995, "coins")};
    GearSnapshotItem whip;
    whip.itemID = 4151;
    GearSnapshotItem unknown;
    unknown.itemID = 99999;
    using Slugs = std::optional<std::set<std::string>>;
    // An expected value of nullopt means nothing was captured, while an empty set means something
    // was captured but no item in it could be named.
    struct Case {
        const char* name;
        std::vector<GearSnapshotItem> gear;
        bool hasGear;
        std::vector<RawPlayerEvent> events;
        // A missing stored bank and a stored bank with no items differ here: only the latter
        // yields a set.
        std::optional<std::vector<std::int64_t>> stored;
        Slugs expected;
    };
    // Gear slugs are joined with those of one bank source. The first bank event decides that
    // source, whatever the case of its type, and it also keeps the stored bank out: 11802 is used,
    // and 995 is ignored in both the second event and the snapshot. If that event cannot be read,
    // later ones are not tried. The stored bank is used when the list holds no bank event.
    const std::vector<Case> cases = {
        {"nothing captured", {}, false, {event("LOOT", "{}")}, std::nullopt, std::nullopt},
        {"gear not in the pack", {unknown}, true, {}, std::nullopt, std::set<std::string>{}},
        {"gear only", {whip}, true, {}, std::nullopt, std::set<std::string>{"abyssal-whip"}},
        {"only the first bank event, lower-case type",
         {},
         false,
         {event("bank_snapshot", bankPayload(11802)), event("BANK_SNAPSHOT", bankPayload(995))},
         std::vector<std::int64_t>{995},
         std::set<std::string>{"armadyl-godsword"}},
        {"an unreadable first bank event adds nothing and stops the walk",
         {whip},
         true,
         {event("BANK_SNAPSHOT", "not json"), event("BANK_SNAPSHOT", bankPayload(995))},
         std::nullopt,
         std::set<std::string>{"abyssal-whip"}},
        {"an unreadable bank without gear is nothing",
         {},
         false,
         {event("BANK_SNAPSHOT", "not json")},
         std::nullopt,
         std::nullopt},
        {"no bank event: the stored snapshot",
         {whip},
         true,
         {event(std::nullopt, "{}")},
         std::vector<std::int64_t>{995, 11802},
         std::set<std::string>{"abyssal-whip", "armadyl-godsword", "coins"}},
        {"a stored empty bank counts as captured", {}, false, {}, std::vector<std::int64_t>{}, std::set<std::string>{}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TodayReadouts::capturedOwnedItemSlugs(c.gear, c.hasGear, c.events, c.stored, items), c.expected);
    }
}

TEST(TodayReadouts, WeaknessSuggestionIsScopedToTheLatestAttempt) {
    const MistakeKindDef kind =
        wf::kind("late-switch", "Late prayer switch", MistakeSourceGrade::synced, {"priority-drill"});
    std::vector<AttemptDetail> attempts;
    std::vector<MistakeEvent> events;
    for (int i = 0; i < 6; ++i) {
        // Both encounters start at the same minutes: the earlier entry wins the tie.
        attempts.push_back(wf::attempt("a" + std::to_string(i), i, 2));
        attempts.push_back(wf::attempt("elsewhere" + std::to_string(i), i, 2, "colosseum"));
        // Attempts 3, 4 and 5 each get one mistake, which gives the 3 in the expected sentence.
        // Six Inferno attempts with two chances each give the 12, and 3 / 12 = 25%. Counting the
        // other encounter or the repeated kind again would change these figures.
        if (i >= 3) {
            events.push_back(wf::event("late-switch", "a" + std::to_string(i)));
        }
    }
    EncounterCatalog catalog;
    EncounterDefinition inferno;
    inferno.slug = "inferno";
    inferno.title = "Inferno";
    catalog.encounters.push_back(inferno);
    // A kind listed twice is measured once.
    const auto suggestion = TodayReadouts::weaknessSuggestion(attempts, events, {}, {kind, kind}, catalog);
    ASSERT_TRUE(suggestion);
    EXPECT_EQ(suggestion->because, "Late prayer switch turned up in 3 of 12 chances in your Inferno attempts (25%).");
    EXPECT_NE(suggestion->title.find("15 min"), std::string::npos);
    // The same attempts and mistakes yield nothing when no mistake kinds are defined to measure.
    EXPECT_EQ(TodayReadouts::weaknessSuggestion(attempts, events, {}, {}, catalog), std::nullopt);
}

}  // namespace
}  // namespace orvane
