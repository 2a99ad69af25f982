/*
 * Exercises the stored mistake events directly: saving, upserting, the filtered reads, the grouped
 * counts and the deletes. Events are built from small numbers that end up in the last byte of
 * their ids, and reads are reduced back to those numbers, so an expected result is a short list of
 * integers. Rows that the event type could not hold are inserted with raw SQL. The fixture adds
 * two profiles, which lets a test tell reads bound to a profile from those that follow an attempt
 * or drill link across profiles.
 */
#include <functional>

#include "storage/player/PlayerDatabaseError.h"
#include "storage/player/PlayerStoreTest.h"

namespace orvane {
namespace {

// Puts the number in the last of the 16 bytes and leaves the rest zero, so ids sort in the order
// of their numbers; numbers() reads the same byte back.
Uuid uuid(int n) {
    Uuid::Bytes bytes{};
    bytes[15] = static_cast<std::uint8_t>(n);
    return Uuid(bytes);
}

class MistakeEventsTest : public testing::PlayerStoreTest {
protected:
    MistakeEventsTest() {
        addProfile("p1");
        addProfile("p2");
    }
    // Leaves all the optional columns empty; a test sets just the links it needs. The evidence
    // carries the number too, for example {"n":3}, so two events differ in more than their ids.
    static MistakeEvent event(int n, const std::string& kind, const std::string& time,
                              const std::string& profileID = "p1") {
        return {uuid(n),
                profileID,
                kind,
                std::nullopt,
                std::nullopt,
                std::nullopt,
                std::nullopt,
                std::nullopt,
                at(time),
                R"({"n":)" + std::to_string(n) + "}",
                1};
    }
    // Keeps the order of the list, because the tests compare the order as well as the members.
    static std::vector<int> numbers(const std::vector<MistakeEvent>& events) {
        std::vector<int> numbers;
        for (const auto& event : events) {
            numbers.push_back(event.id.bytes()[15]);
        }
        return numbers;
    }
};

TEST_F(MistakeEventsTest, RoundTripsEveryColumn) {
    // Each optional column is filled with a different value, so a column that was dropped or
    // swapped on the way would break the equality below. The id is given in capitals to show that
    // it is stored in lower case.
    const MistakeEvent full{*Uuid::parse("A0B1C2D3-0000-4000-8000-00000000000F"),
                            "p1",
                            "late-prayer",
                            "att-1",
                            "sim-1",
                            "inferno",
                            std::int64_t{66},
                            std::int64_t{1234},
                            at("2025-01-02T03:04:05.678Z"),
                            R"({"expected":"protect_from_magic"})",
                            3};
    store->saveMistakeEvents({full, event(1, "other", "2025-01-01T00:00:00Z")});
    EXPECT_EQ(query("SELECT id FROM mistake_event WHERE kind_id = 'late-prayer'"),
              std::vector<std::string>{"a0b1c2d3-0000-4000-8000-00000000000f"});
    EXPECT_EQ(store->fetchMistakeEvents("p1", std::string("late-prayer"), 10), std::vector<MistakeEvent>{full});
    EXPECT_EQ(store->fetchMistakeEventsForAttempt("att-1"), std::vector<MistakeEvent>{full});
    EXPECT_EQ(store->fetchMistakeEventsForSimResult("sim-1"), std::vector<MistakeEvent>{full});
    // The other event is a day older, so it is last in the newest-first list. Its empty columns
    // must come back empty.
    EXPECT_EQ(store->fetchMistakeEvents("p1", std::nullopt, 10).back(), event(1, "other", "2025-01-01T00:00:00Z"));
}

TEST_F(MistakeEventsTest, ProfileReadsAreNewestFirstAndLinkReadsOldestFirst) {
    // Events 2 and 3 share a time, which brings out the tie rule: newest first gives 3 before 2,
    // oldest first gives 2 before 3, so the id follows the direction of the time.
    std::vector<MistakeEvent> events{event(1, "a", "2025-01-01T00:00:00Z"), event(3, "b", "2025-01-02T00:00:00Z"),
                                     event(2, "a", "2025-01-02T00:00:00Z"),
                                     event(4, "a", "2025-01-03T00:00:00Z", "p2")};
    for (auto& e : events) {
        e.attemptID = "att";
    }
    store->saveMistakeEvents(events);
    EXPECT_EQ(numbers(store->fetchMistakeEvents("p1", std::nullopt, 10)), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(numbers(store->fetchMistakeEvents("p1", std::string("a"), 10)), (std::vector<int>{2, 1}));
    // A limit of 0 or below still returns one row, the newest.
    EXPECT_EQ(numbers(store->fetchMistakeEvents("p1", std::nullopt, 0)), (std::vector<int>{3}));
    EXPECT_EQ(numbers(store->fetchMistakeEvents("p1", std::nullopt, -1)), (std::vector<int>{3}));
    // Event 4 belongs to p2 and is returned as well: the read by attempt link is not restricted to
    // a profile.
    EXPECT_EQ(numbers(store->fetchMistakeEventsForAttempt("att")), (std::vector<int>{1, 2, 3, 4}));
    // "att" was set only as an attempt link, so the drill read must not match it.
    EXPECT_TRUE(store->fetchMistakeEventsForSimResult("att").empty());
}

// Counts group by kind, attempt and drill, a missing link apart from any
// named one, and only the profile's own rows.
TEST_F(MistakeEventsTest, ProfileCountsGroupByKindAttemptAndDrill) {
    std::vector<MistakeEvent> events;
    const auto add = [&](const std::string& kind, std::optional<std::string> attempt,
                         std::optional<std::string> drill, const std::string& profile = "p1") {
        // The number is taken from the list's size before the push, so the seven events get the
        // ids 1 to 7 and none collide.
        auto e = event(static_cast<int>(events.size()) + 1, kind, "2025-01-01T00:00:00Z", profile);
        e.attemptID = std::move(attempt);
        e.simResultID = std::move(drill);
        events.push_back(std::move(e));
    };
    add("a", "att-1", std::nullopt);
    add("a", "att-1", std::nullopt);
    add("a", "att-1", "sim-1");
    add("a", std::nullopt, "sim-1");
    add("b", "att-1", std::nullopt);
    add("a", std::nullopt, std::nullopt);
    add("a", "att-1", std::nullopt, "p2");
    store->saveMistakeEvents(events);
    // The six rows of p1 fall into five groups, 1 + 1 + 2 + 1 + 1; the seventh row is p2's and is
    // not counted. Within a kind, a missing link sorts before a named one.
    const std::vector<MistakeEventCount> expected = {
        {"a", std::nullopt, std::nullopt, 1}, {"a", std::nullopt, "sim-1", 1}, {"a", "att-1", std::nullopt, 2},
        {"a", "att-1", "sim-1", 1},           {"b", "att-1", std::nullopt, 1},
    };
    EXPECT_EQ(store->fetchMistakeEventCounts("p1"), expected);
    EXPECT_TRUE(store->fetchMistakeEventCounts("nobody").empty());
}

TEST_F(MistakeEventsTest, SavingIsAllOrNothingAndAnEmptyListTouchesNothing) {
    auto changes = store->observeChanges();
    // Takes whatever is waiting right after subscribing, so that the check below sees only what
    // the two empty calls cause.
    changes->tryNext();
    store->saveMistakeEvents({});
    store->upsertMistakeEvents({});
    EXPECT_EQ(changes->tryNext(), std::nullopt);

    store->saveMistakeEvents({event(1, "a", "2025-01-01T00:00:00Z")});
    // The third event repeats the stored id 1. The save throws, events 2 and 3 from the same call
    // must not remain, and the stored row keeps its kind "a" instead of "changed".
    EXPECT_ANY_THROW(
        store->saveMistakeEvents({event(2, "a", "2025-01-01T00:00:00Z"), event(3, "a", "2025-01-01T00:00:00Z"),
                                  event(1, "changed", "2025-01-01T00:00:00Z")}));
    EXPECT_EQ(numbers(store->fetchMistakeEvents("p1", std::nullopt, 10)), (std::vector<int>{1}));
    EXPECT_EQ(store->fetchMistakeEvents("p1", std::nullopt, 10).front().kindID, "a");
}

TEST_F(MistakeEventsTest, UpsertReplacesEveryColumnOfTheRow) {
    store->saveMistakeEvents({event(1, "a", "2025-01-01T00:00:00Z")});
    // Has the id of the stored row but another profile, kind, time, evidence and version. The row
    // thus moves from p1 to p2, and the last read finds only event 2 under p1.
    MistakeEvent replacement{uuid(1),
                             "p2",
                             "b",
                             std::nullopt,
                             "sim",
                             "colosseum",
                             std::int64_t{3},
                             std::int64_t{9},
                             at("2025-02-01T00:00:00Z"),
                             "{}",
                             7};
    store->upsertMistakeEvents({replacement, event(2, "a", "2025-01-01T00:00:00Z")});
    EXPECT_EQ(store->fetchMistakeEventsForSimResult("sim"), std::vector<MistakeEvent>{replacement});
    EXPECT_EQ(numbers(store->fetchMistakeEvents("p1", std::nullopt, 10)), (std::vector<int>{2}));
}

TEST_F(MistakeEventsTest, AnUnreadableRowFailsTheWholeRead) {
    // In the third case both the id and the time are unreadable, and the expected error names the
    // id: the id is decoded before the time.
    const struct {
        const char* id;
        const char* at;
        PlayerDatabaseError error;
    } cases[] = {
        {"not-a-uuid", "2025-01-01T00:00:00.000Z",
         PlayerDatabaseError::invalidStoredValue("mistake_event id", "not-a-uuid")},
        {"00000000-0000-0000-0000-000000000009", "noon", PlayerDatabaseError::invalidStoredDate("noon")},
        {"bad", "noon", PlayerDatabaseError::invalidStoredValue("mistake_event id", "bad")},
    };
    store->saveMistakeEvents({event(1, "a", "2025-01-01T00:00:00Z")});
    for (const auto& c : cases) {
        // Removes the previous case's row, so the error can come only from the row of this case.
        // Event 1 has kind "a" and stays.
        run("DELETE FROM mistake_event WHERE kind_id = 'x'");
        run(std::string("INSERT INTO mistake_event (id, profile_id, kind_id, attempt_id, at, evidence_json, "
                        "detector_version) VALUES ('") +
            c.id + "', 'p1', 'x', 'att', '" + c.at + "', '{}', 1)");
        // Wrapping both lambdas in std::function gives them one type, which the braced list needs.
        // The profile read also covers the readable event 1, yet it must throw and not return a
        // partial list.
        for (const auto& read : {std::function([&] { store->fetchMistakeEvents("p1", std::nullopt, 10); }),
                                 std::function([&] { store->fetchMistakeEventsForAttempt("att"); })}) {
            try {
                read();
                // Reached only when the read did not throw; it records the failure and lets the
                // remaining cases run.
                ADD_FAILURE() << c.id;
            } catch (const PlayerDatabaseError& error) {
                EXPECT_EQ(error, c.error) << c.id;
            }
        }
    }
}

TEST_F(MistakeEventsTest, DeletesCountTheirRows) {
    auto a = event(1, "a", "2025-01-01T00:00:00Z");
    a.attemptID = "att";
    auto b = event(2, "a", "2025-01-01T00:00:00Z");
    b.simResultID = "sim";
    b.detectorVersion = 2;
    auto c = event(3, "a", "2025-01-01T00:00:00Z", "p2");
    c.detectorVersion = 2;
    auto d = event(4, "a", "2025-01-01T00:00:00Z");
    // Version 12 contains the digit 2 but must survive the delete of version 2, which has to match
    // the whole number.
    d.detectorVersion = 12;
    store->saveMistakeEvents({a, b, c, d});

    // Counts b of p1 and c of p2: a delete by version reaches across profiles.
    EXPECT_EQ(store->deleteMistakeEventsWithDetectorVersion(2), 2);
    EXPECT_EQ(numbers(store->fetchMistakeEvents("p1", std::nullopt, 10)), (std::vector<int>{4, 1}));
    // Each count depends on the deletes before it. b went with its version, so nothing is left for
    // "sim"; the attempt then takes a, the profile takes d, and the repeated profile delete finds
    // nothing.
    EXPECT_EQ(store->deleteMistakeEventsForSimResult("sim"), 0);
    EXPECT_EQ(store->deleteMistakeEventsForAttempt("att"), 1);
    EXPECT_EQ(store->deleteMistakeEventsForProfile("p1"), 1);
    EXPECT_EQ(store->deleteMistakeEventsForProfile("p1"), 0);
}

}  // namespace
}  // namespace orvane
