/*
 * Checks the labels a player puts on sessions and the loot statistics drawn from them. Rows for
 * sessions and loot are inserted with plain SQL, labels go through the store, and the statistics
 * are then read for a list of NPC names and an optional method. A session can qualify by a
 * matching drop or by its label, and which of the two applied decides how much of its loot is
 * counted. Sessions must be inserted before their labels.
 */
#include <map>

#include "storage/player/PlayerStoreTest.h"

namespace orvane {
namespace {

using MatchSource = MethodSessionStat::MatchSource;

// Provides two profiles, so tests can show that rows of p2 stay out of the statistics of p1, and
// helpers that write rows the store's own calls might not produce, such as a session ending before
// it starts.
class SessionLabelsTest : public testing::PlayerStoreTest {
protected:
    SessionLabelsTest() {
        addProfile("p1");
        addProfile("p2");
    }
    // An empty endedAt is stored as NULL, which makes the session an open one. Arguments are
    // pasted into the SQL, so they must not contain a single quote.
    void session(const std::string& id, const std::string& startedAt, const std::string& endedAt,
                 const std::string& kind = "normal", const std::string& profileID = "p1") {
        run("INSERT INTO session (id, profile_id, started_at, ended_at, kind) VALUES ('" + id + "', '" + profileID +
            "', '" + startedAt + "', " + (endedAt.empty() ? "NULL" : "'" + endedAt + "'") + ", '" + kind + "')");
    }
    // The value is pasted without quotes, so "NULL" becomes an SQL null and not a text. An empty
    // sessionID stores a drop that belongs to no session.
    void loot(const std::string& sessionID, const std::string& npc, const std::string& value,
              const std::string& profileID = "p1") {
        static int next = 0;
        const auto id = "l" + std::to_string(++next);
        run("INSERT INTO loot (id, event_id, profile_id, session_id, npc_name, items_json, value_gp, at) VALUES ('" +
            id + "', 'e" + id + "', '" + profileID + "', " + (sessionID.empty() ? "NULL" : "'" + sessionID + "'") +
            ", '" + npc + "', '[]', " + value + ", '2025-01-01T00:00:00.000Z')");
    }
    // Session id → (loot, source) of each statistic.
    std::map<std::string, std::pair<std::int64_t, MatchSource>> stats(const std::vector<std::string>& npcs,
                                                                      const std::optional<std::string>& method) {
        std::map<std::string, std::pair<std::int64_t, MatchSource>> found;
        for (const auto& stat : store->lootSessionStats("p1", npcs, method)) {
            // A session reported twice fails here; filling the map without this check would hide
            // the duplicate.
            EXPECT_TRUE(found.emplace(stat.sessionID, std::pair(stat.lootGP, stat.matchedVia)).second);
        }
        return found;
    }
};

TEST_F(SessionLabelsTest, SettingReplacesBothFieldsAndAnEmptyLabelClears) {
    session("s1", "2025-01-01T10:00:00.000Z", "2025-01-01T11:00:00.000Z");
    session("s2", "2025-01-01T12:00:00.000Z", "2025-01-01T13:00:00.000Z", "normal", "p2");
    store->setSessionLabel({"s1", std::nullopt, std::nullopt});  // nothing to clear: no error
    EXPECT_EQ(store->fetchSessionLabel("s1"), std::nullopt);

    store->setSessionLabel({"s1", "vorkath", "good trip"});
    // The second call replaces the whole label instead of merging, so the method goes too. An
    // empty note is still a note: the row stays, and only two nullopt fields remove it.
    store->setSessionLabel({"s1", std::nullopt, ""});
    EXPECT_EQ(store->fetchSessionLabel("s1"), (SessionLabel{"s1", std::nullopt, ""}));

    store->setSessionLabel({"s1", "vorkath", std::nullopt});
    store->setSessionLabel({"s2", "vorkath", "alt"});
    // Labels are looked up by method across profiles: s2 belongs to p2 and is still returned.
    EXPECT_EQ(store->fetchSessionLabels("vorkath"),
              (std::vector<SessionLabel>{{"s1", "vorkath", std::nullopt}, {"s2", "vorkath", "alt"}}));

    store->setSessionLabel({"s1", std::nullopt, std::nullopt});
    EXPECT_EQ(store->fetchSessionLabel("s1"), std::nullopt);
    // Looks at the table itself, to show that the row is gone and not merely read as empty.
    EXPECT_EQ(query("SELECT session_id FROM session_label"), std::vector<std::string>{"s2"});
}

TEST_F(SessionLabelsTest, ALabelNeedsItsSessionAndGoesWithIt) {
    EXPECT_ANY_THROW(store->setSessionLabel({"missing", "vorkath", std::nullopt}));
    session("s1", "2025-01-01T10:00:00.000Z", "2025-01-01T11:00:00.000Z");
    store->setSessionLabel({"s1", "vorkath", std::nullopt});
    // The session is deleted by plain SQL, so its label has to disappear without help from a store
    // call.
    run("DELETE FROM session WHERE id = 's1'");
    EXPECT_EQ(store->fetchSessionLabel("s1"), std::nullopt);
}

// Durations under a minute count as one minute. The 30 second session with 1,000 gp therefore
// gives 1000 * 60 = 60,000 gp per hour, not 120,000, and the one that ends before it starts gives
// 5 * 60 = 300.
TEST_F(SessionLabelsTest, RatesUseAtLeastOneMinute) {
    session("short", "2025-01-01T10:00:00.000Z", "2025-01-01T10:00:30.000Z");
    session("hour", "2025-01-01T11:00:00.000Z", "2025-01-01T12:00:00.000Z");
    session("backwards", "2025-01-01T14:00:00.000Z", "2025-01-01T13:00:00.000Z");
    session("empty", "2025-01-01T15:00:00.000Z", "2025-01-01T15:30:00.000Z");
    loot("short", "Vorkath", "1000");
    loot("hour", "Vorkath", "1001");
    // A drop without a value adds nothing, so the hour's total stays 1,001.
    loot("hour", "Vorkath", "NULL");
    loot("backwards", "Vorkath", "5");
    // This session has no loot and appears through its label alone, with a rate of zero.
    store->setSessionLabel({"empty", "vorkath", std::nullopt});

    const auto stats = store->lootSessionStats("p1", {"Vorkath"}, std::string("vorkath"));
    ASSERT_EQ(stats.size(), 4u);
    EXPECT_EQ(stats[0],
              (MethodSessionStat{"short", at("2025-01-01T10:00:00Z"), 1.0 / 60, 1000, 60'000, MatchSource::npcLoot}));
    EXPECT_EQ(stats[1], (MethodSessionStat{"hour", at("2025-01-01T11:00:00Z"), 1.0, 1001, 1001, MatchSource::npcLoot}));
    EXPECT_EQ(stats[2].gpPerHour, 300);
    EXPECT_EQ(stats[3], (MethodSessionStat{"empty", at("2025-01-01T15:00:00Z"), 0.5, 0, 0, MatchSource::manualTag}));
}

// The label wins over a matching drop and brings in all loot: 100 + 7 = 107, Goblin included. The
// unlabelled session counts just the NPCs asked for: 100 + 50 = 150, without the Goblin's 7.
TEST_F(SessionLabelsTest, ATaggedSessionCountsOnceWithAllItsLoot) {
    session("both", "2025-01-01T10:00:00.000Z", "2025-01-01T11:00:00.000Z");
    session("two-npcs", "2025-01-01T12:00:00.000Z", "2025-01-01T13:00:00.000Z");
    loot("both", "Vorkath", "100");
    loot("both", "Goblin", "7");
    loot("two-npcs", "Vorkath", "100");
    loot("two-npcs", "Zulrah", "50");
    loot("two-npcs", "Goblin", "7");
    store->setSessionLabel({"both", "vorkath", std::nullopt});

    EXPECT_EQ(stats({"Vorkath", "Zulrah"}, std::string("vorkath")),
              (std::map<std::string, std::pair<std::int64_t, MatchSource>>{{"both", {107, MatchSource::manualTag}},
                                                                           {"two-npcs", {150, MatchSource::npcLoot}}}));
}

TEST_F(SessionLabelsTest, NamesAreTrimmedButCaseMatters) {
    session("s1", "2025-01-01T10:00:00.000Z", "2025-01-01T11:00:00.000Z");
    loot("s1", "Vorkath", "100");
    EXPECT_EQ(stats({"  Vorkath\n"}, std::nullopt).size(), 1u);
    EXPECT_TRUE(stats({"vorkath", "VORKATH"}, std::nullopt).empty());
    // Names that are blank after trimming match nothing, and an empty list with a method no
    // session carries gives an empty result too.
    EXPECT_TRUE(stats({" ", "\n\t", ""}, std::nullopt).empty());
    EXPECT_TRUE(stats({}, std::string("unused")).empty());
}

// A learning session stays out even with both a matching drop and a matching label. The total of
// 100 for "mine" shows that the p2 drop inside it is left out; with it the sum would be 200.
TEST_F(SessionLabelsTest, LearningSessionsOtherProfilesAndLootWithoutSessionNeverCount) {
    session("learn", "2025-01-01T10:00:00.000Z", "2025-01-01T11:00:00.000Z", "learning");
    session("other", "2025-01-01T10:00:00.000Z", "2025-01-01T11:00:00.000Z", "normal", "p2");
    session("mine", "2025-01-01T12:00:00.000Z", "2025-01-01T13:00:00.000Z", "slayer_task");
    loot("learn", "Vorkath", "100");
    loot("other", "Vorkath", "100", "p2");
    loot("", "Vorkath", "100");
    loot("mine", "Vorkath", "100");
    loot("mine", "Vorkath", "100", "p2");  // another profile's drop inside this session
    store->setSessionLabel({"learn", "vorkath", std::nullopt});
    store->setSessionLabel({"other", "vorkath", std::nullopt});
    EXPECT_EQ(stats({"Vorkath"}, std::string("vorkath")),
              (std::map<std::string, std::pair<std::int64_t, MatchSource>>{{"mine", {100, MatchSource::npcLoot}}}));
}

// A missing or unreadable end is taken as now, but without a readable start there is no duration,
// so that session is dropped.
TEST_F(SessionLabelsTest, OpenSessionsRunUntilNowAndUnreadableStartsAreLeftOut) {
    const auto hourAgo = DatabaseDateCoding::string(std::chrono::system_clock::now() - std::chrono::hours(1));
    session("open", hourAgo, "");
    session("bad-end", hourAgo, "later");
    session("bad-start", "soon", "2025-01-01T11:00:00.000Z");
    for (const auto* id : {"open", "bad-end", "bad-start"}) {
        loot(id, "Vorkath", "3600");
    }
    const auto stats = store->lootSessionStats("p1", {"Vorkath"}, std::nullopt);
    ASSERT_EQ(stats.size(), 2u);
    for (const auto& stat : stats) {
        // The clock runs on after hourAgo is taken, so the duration is slightly over an hour and
        // the rate at or just under 3,600. The margin of 0.01 hours allows 36 seconds of delay.
        EXPECT_NEAR(stat.hours, 1.0, 0.01) << stat.sessionID;
        EXPECT_LE(stat.gpPerHour, 3600) << stat.sessionID;
        EXPECT_GT(stat.gpPerHour, 3500) << stat.sessionID;
    }
}

// Over two hours, 3 gp gives 1.5 and 1 gp gives 0.5. The second case tells the rules apart:
// rounding halves to even would give 2 and 0.
TEST_F(SessionLabelsTest, RatesRoundToTheNearestCoinHalvesUp) {
    session("three", "2025-01-01T10:00:00.000Z", "2025-01-01T12:00:00.000Z");
    session("one", "2025-01-01T13:00:00.000Z", "2025-01-01T15:00:00.000Z");
    loot("three", "Vorkath", "3");
    loot("one", "Vorkath", "1");
    const auto stats = store->lootSessionStats("p1", {"Vorkath"}, std::nullopt);
    ASSERT_EQ(stats.size(), 2u);
    EXPECT_EQ(stats[0].gpPerHour, 2);  // 1.5
    EXPECT_EQ(stats[1].gpPerHour, 1);  // 0.5
}

TEST_F(SessionLabelsTest, MethodsReadAtOnceGetWhatEachReadAloneGets) {
    session("a", "2025-01-01T10:00:00.000Z", "2025-01-01T11:00:00.000Z");
    session("b", "2025-01-01T12:00:00.000Z", "2025-01-01T14:00:00.000Z");
    session("learn", "2025-01-01T15:00:00.000Z", "2025-01-01T16:00:00.000Z", "learning");
    loot("a", "Vorkath", "100");
    loot("a", "Zulrah", "40");
    loot("b", "Vorkath", "300");
    loot("b", "Goblin", "5");
    loot("learn", "Vorkath", "900");
    store->setSessionLabel({"a", "zulrah", std::nullopt});
    const std::vector<MethodLootQuery> methods{
        {std::string("vorkath"), {"Vorkath"}},
        {std::string("zulrah"), {"Zulrah"}},
        {std::nullopt, {"Vorkath", " Vorkath ", "Zulrah"}},  // a name twice counts once
        {std::string("unknown"), {}},
        {std::string("goblins"), {"Goblin", "Nobody"}},
    };
    const auto together = store->lootSessionStatsForMethods("p1", methods);
    ASSERT_EQ(together.size(), methods.size());
    for (std::size_t i = 0; i < methods.size(); ++i) {
        SCOPED_TRACE(i);
        // Results come back in the order of the queries, including an empty one for a method that
        // matches nothing.
        EXPECT_EQ(together[i], store->lootSessionStats("p1", methods[i].npcNames, methods[i].methodSlug));
    }
    // Fixed numbers catch a mistake shared by both ways of reading. Session "a" gives 100 + 40 =
    // 140; counting the repeated Vorkath twice would give 240.
    ASSERT_EQ(together[2].size(), 2u);
    EXPECT_EQ(together[2][0].lootGP, 140);
    EXPECT_EQ(together[2][1].lootGP, 300);
    EXPECT_EQ(together[1][0].lootGP, 140);  // tagged: the whole session's loot
}

}  // namespace
}  // namespace orvane
