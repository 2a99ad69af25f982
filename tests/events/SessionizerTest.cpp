/*
 * Checks how event times are cut into sessions, and how the resulting sessions are hidden,
 * filtered and turned into JSON. The cutting cases go through one helper that turns plain seconds
 * into instants and runs the sessionizer with its default gap threshold. The later tests build
 * sessions by hand, so they do not depend on the cutting rules.
 */
#include "events/Sessionizer.h"

#include <gtest/gtest.h>

#include "features/sessions/SessionAggregates.h"
#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"

namespace orvane {
namespace {

// This base is 2023-11-14T22:13:20Z, which the JSON test below relies on for its literal
// timestamp.
const Instant kBase = Instant(std::chrono::seconds(1'700'000'000));

// Takes fractional seconds because the cases need times just past a limit, such as 1800.001. The
// cast drops whatever is finer than Instant's own tick.
Instant at(double seconds) {
    return kBase + std::chrono::duration_cast<Instant::duration>(std::chrono::duration<double>(seconds));
}

using Boundary = Sessionizer::Boundary;

// Passes the times on in the order given, so that an unsorted case really reaches the sessionizer
// unsorted.
std::vector<Boundary> cut(std::vector<double> seconds, double now) {
    std::vector<Instant> times;
    for (const double s : seconds) {
        times.push_back(at(s));
    }
    return Sessionizer::sessionize(times, at(now), Sessionizer::defaultGapThreshold);
}

TEST(Sessionizer, CutsWhereTheGapExceedsTheThreshold) {
    struct Case {
        const char* name;
        std::vector<double> seconds;
        double now;
        std::vector<Boundary> expected;
    };
    // A boundary lists first event, last event, end and event count. The end stays null until more
    // than 1,800 s have passed since the last event, and then equals that event's time, not the
    // time of the check. So one event at 0 is open at 1800 and closed at 1800.001.
    const Case cases[] = {
        {"no events", {}, 0, {}},
        {"one event, still open", {0}, 1800, {{at(0), at(0), std::nullopt, 1}}},
        {"one event, closed just past the threshold", {0}, 1800.001, {{at(0), at(0), at(0), 1}}},
        {"gaps of exactly 1,800 s stay together", {0, 1800, 3600}, 3600, {{at(0), at(3600), std::nullopt, 3}}},
        {"a gap of 1,801 s splits", {0, 1801}, 1801, {{at(0), at(0), at(0), 1}, {at(1801), at(1801), std::nullopt, 1}}},
        {"a gap of 1,800.5 s splits",
         {0, 1800.5},
         5000,
         {{at(0), at(0), at(0), 1}, {at(1800.5), at(1800.5), at(1800.5), 1}}},
        {"unsorted input, duplicates counted",
         {4000, 10, 0, 10},
         4000,
         {{at(0), at(10), at(10), 3}, {at(4000), at(4000), std::nullopt, 1}}},
        {"now before the last event keeps it open", {0, 100}, 50, {{at(0), at(100), std::nullopt, 2}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cut(c.seconds, c.now), c.expected) << c.name;
    }
}

TEST(Sessionizer, ShortSessionsAreHiddenByDefault) {
    EXPECT_TRUE((Boundary{at(0), at(0), std::nullopt, 1}).isHiddenByDefault());
    EXPECT_FALSE((Boundary{at(0), at(1), std::nullopt, 2}).isHiddenByDefault());
    // The summary applies the same limit to its own event count: 0 and 1 are hidden, 2 is shown.
    const PlayerSession session{"s", "p", at(0), std::nullopt, SessionKind::normal};
    EXPECT_TRUE((PlayerSessionSummary{session, 0}).isHiddenByDefault());
    EXPECT_TRUE((PlayerSessionSummary{session, 1}).isHiddenByDefault());
    EXPECT_FALSE((PlayerSessionSummary{session, 2}).isHiddenByDefault());
}

TEST(SessionAggregates, LeavesOutLearningSessionsInOrder) {
    const auto session = [](const char* id, SessionKind kind) {
        return PlayerSession{id, "p", at(0), std::nullopt, kind};
    };
    const std::vector<PlayerSession> sessions{session("a", SessionKind::normal), session("b", SessionKind::learning),
                                              session("c", SessionKind::speed)};
    EXPECT_EQ(SessionAggregates::excludingLearning(sessions), (std::vector<PlayerSession>{sessions[0], sessions[2]}));
    EXPECT_TRUE(SessionAggregates::excludingLearning(std::vector<PlayerSession>{}).empty());
    // The overload for summaries looks at the kind of the session inside, so the learning session
    // goes despite its 3 events.
    const std::vector<PlayerSessionSummary> summaries{{sessions[1], 3}, {sessions[2], 4}};
    EXPECT_EQ(SessionAggregates::excludingLearning(summaries), (std::vector<PlayerSessionSummary>{summaries[1]}));
}

TEST(PlayerSession, KindsAndJsonForm) {
    EXPECT_EQ(fromString<SessionKind>("slayer_task"), SessionKind::slayerTask);
    // Matching is exact and case-sensitive, and a miss gives null instead of an error.
    for (const char* text : {"slayerTask", "Learning", ""}) {
        EXPECT_EQ(fromString<SessionKind>(text), std::nullopt) << text;
    }
    // The quarter second shows that milliseconds are written, and the null end leaves its key out
    // of the JSON altogether.
    const PlayerSession open{"s1", "p1", at(0.25), std::nullopt, SessionKind::slayerTask};
    const Json json = open;
    EXPECT_EQ(json::dumpCompact(json),
              R"({"id":"s1","kind":"slayer_task","profileID":"p1","startedAt":"2023-11-14T22:13:20.250Z"})");
    EXPECT_TRUE(open.isOpen());
    EXPECT_EQ(json.get<PlayerSession>(), open);
    const PlayerSession closed{"s2", "p1", at(0), at(60), SessionKind::normal};
    EXPECT_FALSE(closed.isOpen());
    EXPECT_EQ(Json(closed).get<PlayerSession>(), closed);
}

}  // namespace
}  // namespace orvane
