/*
 * Checks the live figures of a session: duration, kills per boss, loot value, deaths and gold per
 * hour. Kills are matched to a session by time window, while loot and deaths are matched by
 * session id, so the tests vary times and ids separately. The last test runs computeEach over many
 * sessions and holds it to the results of compute, which the earlier tests pin down with literal
 * values.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "features/sessions/SessionTestRecords.h"
#include "features/sessions/SessionTicker.h"

namespace orvane {
namespace {

using testing::makeDeathRecord;
using testing::makeKillEvent;
using testing::makeLootRecord;
using testing::makeSession;
using testing::sessionTestInstant;

TEST(SessionTickerTest, DurationRunsToNowWhileOpenAndToTheEndOnceClosed) {
    const auto open = makeSession("s", 0, std::nullopt);
    EXPECT_DOUBLE_EQ(SessionTicker::compute(open, {}, {}, {}, sessionTestInstant(5'400)).durationSeconds, 5'400);

    // For a closed session the current time must not matter: now is 99'999, yet the duration stays
    // at 600.
    const auto closed = makeSession("s", 0, 600);
    EXPECT_DOUBLE_EQ(SessionTicker::compute(closed, {}, {}, {}, sessionTestInstant(99'999)).durationSeconds, 600);

    // Now lies a minute before the start, as a clock that is behind would give. The duration stops
    // at 0 instead of turning negative, and there is no hourly rate because there are no hours to
    // divide by.
    const auto early = SessionTicker::compute(open, {}, {}, {}, sessionTestInstant(-60));
    EXPECT_EQ(early.durationSeconds, 0);
    EXPECT_FALSE(early.gpPerHour());

    // Start and end coincide here, so the length is a true zero and again yields no rate.
    const auto oneEvent = SessionTicker::compute(makeSession("s", 0, 0), {}, {}, {}, sessionTestInstant(60));
    EXPECT_EQ(oneEvent.durationSeconds, 0);
    EXPECT_FALSE(oneEvent.gpPerHour());
}

TEST(SessionTickerTest, RateIsLootOverHours) {
    const auto session = makeSession("s", 0, 1'800);
    // 1'800 seconds are half an hour, so 45'000 / 0.5 gives the expected 90'000 per hour.
    const auto stats =
        SessionTicker::compute(session, {}, {makeLootRecord("l", "s", 10, 45'000)}, {}, sessionTestInstant(1'800));
    ASSERT_TRUE(stats.gpPerHour());
    EXPECT_DOUBLE_EQ(*stats.gpPerHour(), 90'000);
}

// Kills at exactly 100 and 200 count, and those a millisecond outside do not. Now is 500, well
// after all four kills, so it is the session's end that shuts out the one at 200.001.
TEST(SessionTickerTest, WindowIncludesBothEndsOnly) {
    const auto session = makeSession("s", 100, 200);
    const std::vector<RawPlayerEvent> events{
        makeKillEvent("a", 100, "Zulrah", 1),
        makeKillEvent("b", 200, "Zulrah", 2),
        makeKillEvent("c", 99.999, "Zulrah", 3),
        makeKillEvent("d", 200.001, "Zulrah", 4),
    };
    const auto stats = SessionTicker::compute(session, events, {}, {}, sessionTestInstant(500));
    EXPECT_EQ(stats.totalKills(), 2);
}

TEST(SessionTickerTest, TalliesKeepFirstSeenOrderAndCountEachEventOnce) {
    const auto session = makeSession("s", 0, std::nullopt);
    // The count in a payload is the player's running kill count, not a number of kills to add:
    // Zulrah at 500 still tallies 1. Events 2 and 4 are ordinary Vorkath kills, so the expected 3
    // leaves room for just one of the variants 3, 5 and 6, which have a lower-case type, a count
    // that is no number and no type at all.
    const std::vector<RawPlayerEvent> events{
        makeKillEvent("1", 1, "Zulrah", 500),
        makeKillEvent("2", 2, "Vorkath", 80),
        makeKillEvent("3", 3, "Vorkath", 81, "kill_count"),
        makeKillEvent("4", 4, "Vorkath", 82),
        testing::makeEventAt("5", sessionTestInstant(5), "KILL_COUNT",
                             R"({"type":"KILL_COUNT","extra":{"boss":"Vorkath","count":"many"}})"),
        testing::makeEventAt("6", sessionTestInstant(6), std::nullopt,
                             R"({"type":"KILL_COUNT","extra":{"boss":"Vorkath","count":3}})"),
        testing::makeEventAt("7", sessionTestInstant(7), "LOOT", R"({"type":"LOOT","extra":{}})"),
    };
    const auto stats = SessionTicker::compute(session, events, {}, {}, sessionTestInstant(60));
    // Zulrah leads although Vorkath has more kills, because the order is that of first appearance
    // and not of size.
    const std::vector<SessionKillTally> expected{{"Zulrah", 1}, {"Vorkath", 3}};
    EXPECT_EQ(stats.killTallies, expected);
    EXPECT_EQ(stats.totalKills(), 4);
}

TEST(SessionTickerTest, LootAndDeathsBelongBySessionIdOnly) {
    const auto session = makeSession("s", 0, 100);
    // Records a and e add up to 1'300. Record d belongs to the session but has no value and so
    // adds nothing; b and c carry another session id or none.
    const std::vector<LootRecord> loot{
        makeLootRecord("a", "s", 50, 1'000),          makeLootRecord("b", "other", 50, 7'000),
        makeLootRecord("c", std::nullopt, 50, 9'000), makeLootRecord("d", "s", 50, std::nullopt),
        makeLootRecord("e", "s", 5'000, 300),  // outside the window, still this session's
    };
    const std::vector<DeathRecord> deaths{makeDeathRecord("x", "s", 10), makeDeathRecord("y", "other", 10),
                                          makeDeathRecord("z", std::nullopt, 10)};
    const auto stats = SessionTicker::compute(session, {}, loot, deaths, sessionTestInstant(100));
    EXPECT_EQ(stats.lootValueGP, 1'300);
    EXPECT_EQ(stats.deathCount, 1);

    // With no records the figures are zeros, and the result still carries the session's id.
    const auto empty = SessionTicker::compute(session, {}, {}, {}, sessionTestInstant(100));
    EXPECT_TRUE(empty.killTallies.empty());
    EXPECT_EQ(empty.totalKills(), 0);
    EXPECT_EQ(empty.lootValueGP, 0);
    EXPECT_EQ(empty.deathCount, 0);
    EXPECT_EQ(empty.sessionID, "s");
}

// The whole page's tickers in one pass agree with each session's own, for
// closed, open, touching and overlapping windows, kills out of time order,
// loot and deaths matched by session id whatever their time, and a session
// without records.
TEST(SessionTickerTest, EverySessionAtOnceMatchesEachAlone) {
    using testing::makeSummary;
    // The windows of late, overlap and touching all contain the instant 6'000, so kill k3 belongs
    // to three sessions at once. A single pass that gave each kill to one session would fail here.
    const std::vector<PlayerSessionSummary> sessions = {
        makeSummary("open", 9'000, std::nullopt, 5), makeSummary("late", 5'000, 6'000, 4),
        makeSummary("touching", 6'000, 7'000, 2),  makeSummary("overlap", 5'500, 6'500, 3),
        makeSummary("early", 0, 1'000, 2),         makeSummary("empty", 20'000, 20'500, 0)};
    // k2 at 5'100 is listed before k4 at 5'050, so a pass that sorts by time must still produce
    // the tally order that compute gives. The chat event has a kill payload under another type,
    // and k6 uses the type's own name as its boss.
    const std::vector<RawPlayerEvent> events = {
        makeKillEvent("k1", 9'500, "Vorkath", 10), makeKillEvent("k2", 5'100, "Zulrah", 3),
        makeKillEvent("k3", 6'000, "Vorkath", 11), makeKillEvent("k4", 5'050, "Vorkath", 9),
        makeKillEvent("k5", 5'200, "Zulrah", 4),   makeKillEvent("chat", 5'300, "Zulrah", 5, "CHAT"),
        makeKillEvent("k6", 100, "kill_count", 1, "kill_count"), makeKillEvent("k7", 1'000, "Hydra", 2)};
    const std::vector<LootRecord> loot = {makeLootRecord("l1", "late", 5'100, 40'000),
                                          makeLootRecord("l2", "late", 50, std::nullopt),
                                          makeLootRecord("l3", "open", 9'100, 1'000),
                                          makeLootRecord("l4", std::nullopt, 5'100, 99)};
    const std::vector<DeathRecord> deaths = {makeDeathRecord("d1", "late", 5'500), makeDeathRecord("d2", "late", 1),
                                             makeDeathRecord("d3", "early", 500)};
    // Now falls inside the open session, which began at 9'000, and before the start of empty,
    // whose length comes from its own end.
    const auto now = sessionTestInstant(10'000);
    const auto each = SessionTicker::computeEach(sessions, events, loot, deaths, now);
    // The result is keyed by session id, so equal sizes also show that a session without records
    // still gets its entry.
    ASSERT_EQ(each.size(), sessions.size());
    for (const auto& summary : sessions) {
        EXPECT_EQ(each.at(summary.session.id), SessionTicker::compute(summary.session, events, loot, deaths, now))
            << summary.session.id;
    }
    // Agreement alone would also hold if both ways found nothing. In this window k2 and k5 are
    // Zulrah, k3 and k4 Vorkath, hence two tallies.
    EXPECT_EQ(each.at("late").killTallies.size(), 2u);
}

}  // namespace
}  // namespace orvane
