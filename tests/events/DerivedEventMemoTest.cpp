/*
 * Compares the memo's answers with direct calls to PlayerEventDerivation::derive, first while the
 * memo fills, then after it has been cut down to one event. The entry count shows what was
 * forgotten and what was derived again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "events/DerivedEventMemo.h"
#include "events/PlayerEventDerivation.h"

namespace orvane {
namespace {

RawPlayerEvent memoEvent(std::string id, std::string type, std::string payload) {
    RawPlayerEvent event;
    event.id = std::move(id);
    event.type = std::move(type);
    event.payloadJSON = std::move(payload);
    return event;
}

// Each event is answered what its own payload derives, before and after the
// memo forgets the events a page no longer lists.
TEST(DerivedEventMemo, AnswersEachEventsOwnDerivationAndForgetsOnlyUnlistedOnes) {
    // "a" and "b" share a type but not a boss, so an answer remembered per type would be caught.
    // "d" has no readable payload and must derive no kill count.
    std::vector<RawPlayerEvent> events{
        memoEvent("a", "KILL_COUNT", R"({"type":"KILL_COUNT","extra":{"boss":"Zulrah","count":12}})"),
        memoEvent("b", "KILL_COUNT", R"({"type":"KILL_COUNT","extra":{"boss":"Vorkath","count":7}})"),
        memoEvent("c", "LEVEL", R"({"type":"LEVEL","extra":{"levelledSkills":{"Attack":70}}})"),
        memoEvent("d", "KILL_COUNT", "not json"),
    };
    DerivedEventMemo memo;
    const auto check = [&memo](const RawPlayerEvent& event) {
        const auto expected = PlayerEventDerivation::derive(event.type, event.payloadJSON);
        const auto& derived = memo.of(event);
        EXPECT_EQ(derived.killCount.has_value(), expected.killCount.has_value()) << event.id;
        // A mismatch in presence is already reported above, but EXPECT does not stop the test, so
        // both sides are tested before being dereferenced.
        if (derived.killCount && expected.killCount) {
            EXPECT_EQ(derived.killCount->bossName, expected.killCount->bossName) << event.id;
            EXPECT_EQ(derived.killCount->count, expected.killCount->count) << event.id;
        }
        EXPECT_EQ(derived.levels.size(), expected.levels.size()) << event.id;
    };
    for (const auto& event : events) {
        check(event);
    }
    // Fixed expectations are needed too: the comparison alone would also pass if derive returned
    // nothing for every event.
    ASSERT_TRUE(memo.of(events[0]).killCount);
    EXPECT_EQ(memo.of(events[1]).killCount->bossName, "Vorkath");
    EXPECT_EQ(memo.of(events[2]).levels.size(), 1u);
    EXPECT_FALSE(memo.of(events[3]).killCount);

    // A page listing one event keeps that one and drops the rest.
    memo.keepOnly({events[1]});
    EXPECT_EQ(memo.size(), 1u);
    check(events[1]);
    check(events[0]);
    // Asking for events[1] added nothing, while the forgotten events[0] was stored again: 1 + 1 =
    // 2.
    EXPECT_EQ(memo.size(), 2u);
}

}  // namespace
}  // namespace orvane
