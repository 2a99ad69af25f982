/*
 * Checks the path from a session and its raw records to timeline entries, and from an entry to the
 * texts of its row. SessionTimelineBuilder picks the records that belong to the session and puts
 * the newest first; SessionTimelineRowContent then words a single entry. Most tests compare entry
 * ids, which are built from the record's id, while two use stored Dink payloads from a shared
 * folder and are skipped when those cannot be read.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "features/sessions/SessionTestRecords.h"
#include "features/sessions/SessionTimelineBuilder.h"
#include "features/sessions/SessionTimelineRowContent.h"
#include "support/SharedData.h"

namespace orvane {
namespace {

using testing::makeDeathRecord;
using testing::makeEventAt;
using testing::makeKillEvent;
using testing::makeLootRecord;
using testing::makeSession;
using testing::sessionTestInstant;

std::vector<std::string> timelineIDs(const std::vector<SessionTimelineEntry>& entries) {
    std::vector<std::string> ids;
    for (const auto& entry : entries) {
        ids.push_back(entry.id);
    }
    return ids;
}

// Returns an empty string both when the shared folder is not found and when the file cannot be
// opened; callers take empty as the signal to skip. Binary mode keeps the bytes as stored.
std::string readDinkFixture(const char* name) {
    auto folder = orvane::testing::sharedFolder("fixtures/dink");
    if (!folder) {
        return {};
    }
    std::ifstream file(*folder / name, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The builder takes no current time, so an open session has no upper limit and even the kill at
// 90'000 is in. The start limits both kinds of session: the kill a millisecond before it never
// shows.
TEST(SessionTimelineTest, ClosedWindowIncludesItsEndOpenWindowHasNone) {
    const std::vector<RawPlayerEvent> events{
        makeKillEvent("at-end", 100, "Zulrah", 1),
        makeKillEvent("after-end", 100.001, "Zulrah", 2),
        makeKillEvent("much-later", 90'000, "Zulrah", 3),
        makeKillEvent("before", -0.001, "Zulrah", 4),
    };
    EXPECT_EQ(timelineIDs(SessionTimelineBuilder::build(makeSession("s", 0, 100), events, {}, {})),
              (std::vector<std::string>{"at-end-kc"}));
    EXPECT_EQ(timelineIDs(SessionTimelineBuilder::build(makeSession("s", 0, std::nullopt), events, {}, {})),
              (std::vector<std::string>{"much-later-kc", "after-end-kc", "at-end-kc"}));
    EXPECT_TRUE(SessionTimelineBuilder::build(makeSession("s", 0, 100), {}, {}, {}).empty());
}

// The payload names Woodcutting first, yet Agility leads. Both entries share the event's instant,
// so time cannot order them and the skill name decides. The name is also part of the id, which
// keeps the two entries of one event apart.
TEST(SessionTimelineTest, TwoSkillLevelGivesOneEntryPerSkillInNameOrder) {
    const auto event = makeEventAt("e", sessionTestInstant(10), "LEVEL",
                                   R"({"type":"LEVEL","extra":{"levelledSkills":{"Woodcutting":60,"Agility":50}}})");
    const auto entries = SessionTimelineBuilder::build(makeSession("s", 0, 100), {event}, {}, {});
    EXPECT_EQ(timelineIDs(entries), (std::vector<std::string>{"e-level-Agility", "e-level-Woodcutting"}));
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].at, entries[1].at);
    EXPECT_EQ(entries[0].kind, SessionTimelineKind(SessionTimelineLevelUp{"Agility", 50}));
}

TEST(SessionTimelineTest, EqualInstantsKeepKillsBeforeLootBeforeDeathsAndNewestComesFirst) {
    const auto session = makeSession("s", 0, 100);
    const std::vector<RawPlayerEvent> events{makeKillEvent("k", 50, "Vorkath", 9)};
    // Loot is chosen by session id, so other and none drop out although their time of 60 lies
    // within the window.
    const std::vector<LootRecord> loot{
        makeLootRecord("loot", "s", 50, 10,
                       {{std::nullopt, "Shark", 2, std::nullopt}, {std::nullopt, "Dragon bones", 1, std::nullopt}}),
        makeLootRecord("other", "t", 60, 10),
        makeLootRecord("none", std::nullopt, 60, 10),
        makeLootRecord("late", "s", 70, std::nullopt),
    };
    const std::vector<DeathRecord> deaths{makeDeathRecord("death", "s", 50)};
    const auto entries = SessionTimelineBuilder::build(session, events, loot, deaths);
    // The entry at 70 comes first; the three at 50 tie and fall back to kill, loot, death. The
    // checks below rely on these positions: index 2 is the loot with items, index 0 the loot
    // without, whose summary is empty.
    EXPECT_EQ(timelineIDs(entries), (std::vector<std::string>{"late", "k-kc", "loot", "death"}));
    EXPECT_EQ(std::get<SessionTimelineLoot>(entries[2].kind).itemSummary, "2x Shark, 1x Dragon bones");
    EXPECT_EQ(std::get<SessionTimelineLoot>(entries[0].kind).itemSummary, "");
}

TEST(SessionTimelineTest, RealDinkLevelGivesOnlyTheLevelledSkill) {
    const auto payload = readDinkFixture("level.json");
    if (payload.empty()) {
        GTEST_SKIP() << "shared Dink fixtures absent";
    }
    const auto entries = SessionTimelineBuilder::build(
        makeSession("s", 0, 100), {makeEventAt("lvl", sessionTestInstant(5), "LEVEL", payload)}, {}, {});
    ASSERT_EQ(entries.size(), 1u);
    const auto row = SessionTimelineRowContent::make(entries[0]);
    EXPECT_EQ(row.title, "Attack level 30");
    EXPECT_EQ(row.detail, "Level up");
}

TEST(SessionTimelineTest, RealDinkKillCountIsAPersonalBestWithItsTime) {
    const auto payload = readDinkFixture("kill_count.json");
    if (payload.empty()) {
        GTEST_SKIP() << "shared Dink fixtures absent";
    }
    const auto at = sessionTestInstant(5);
    const auto entries =
        SessionTimelineBuilder::build(makeSession("s", 0, 100), {makeEventAt("kc", at, "KILL_COUNT", payload)}, {}, {});
    ASSERT_EQ(entries.size(), 1u);
    const auto row = SessionTimelineRowContent::make(entries[0]);
    EXPECT_EQ(row.title, "Chambers of Xeric KC 69 \u00b7 New PB");
    EXPECT_EQ(row.detail, "Completion time 46:34");
    ASSERT_TRUE(row.shareKind);
    // The card gets the time in seconds: 46:34 is 46 * 60 + 34 = 2'794. It also carries the
    // event's own instant.
    EXPECT_EQ(*row.shareKind, ShareCardKind(ShareCardKind::PersonalBest{"Chambers of Xeric", 2'794, at}));
}

}  // namespace
}  // namespace orvane
