/*
 * Runs death suggestions against stored rows. Deaths are listed newest first for one profile,
 * matched to the catalog, and left out once an attempt is linked to their event. Accepting a
 * suggestion goes through insertInferredAttemptFromDeath, which writes an attempt and a linking
 * event together, so the tests check both the returned values and the raw tables.
 */
#include "storage/player/PlayerDatabaseError.h"
#include "storage/player/PlayerStoreTest.h"

namespace orvane {
namespace {

class DeathAttemptSuggestionsTest : public testing::PlayerStoreTest {
protected:
    DeathAttemptSuggestionsTest() {
        addProfile("p1");
        addProfile("p2");
    }
    // A stored death event with its derived death row.
    void death(const std::string& eventID, const std::string& at, std::int64_t region,
               const std::string& profileID = "p1") {
        deathWithPayload(eventID, at,
                         R"({"type":"DEATH","extra":{"location":{"regionId":)" + std::to_string(region) + "}}}",
                         profileID);
    }
    // Writes an event and the death row that refers to it; event e1 gets external id xe1 and death
    // id de1. The values are spliced into the SQL, so they must not contain a single quote. The
    // time is stored as given, which lets tests plant unreadable dates. The parameter at hides the
    // fixture's at() helper inside this method.
    void deathWithPayload(const std::string& eventID, const std::string& at, const std::string& payload,
                          const std::string& profileID = "p1") {
        run("INSERT INTO event (id, profile_id, source, external_id, received_at, type, rsn, payload_json) VALUES ('" +
            eventID + "', '" + profileID + "', 'dink', 'x" + eventID + "', '" + at + "', 'DEATH', 'Zezima', '" +
            payload + "')");
        run("INSERT INTO death (id, event_id, profile_id, at) VALUES ('d" + eventID + "', '" + eventID + "', '" +
            profileID + "', '" + at + "')");
    }
    std::vector<std::string> suggested(std::int64_t limit) {
        std::vector<std::string> ids;
        for (const auto& suggestion : store->fetchDeathAttemptSuggestions("p1", catalog, limit)) {
            ids.push_back(suggestion.deathEventID);
        }
        return ids;
    }

    // Region 9043 is in both encounters, and inferno is listed first, so it wins. Region 9551
    // leads only to fight-caves.
    const EncounterCatalog catalog{
        {{"inferno", "Inferno", {9043}, 69, "", {}}, {"fight-caves", "TzHaar Fight Cave", {9551, 9043}, 63, "", {}}}};
};

// The five newer deaths are in region 12850, which no encounter lists. A limit of 5 is used up by
// them and yields nothing; a limit of 6 reaches the older match. The limit therefore bounds the
// deaths examined, not the suggestions returned, and zero or less examines none.
TEST_F(DeathAttemptSuggestionsTest, TheLimitCountsDeathsBeforeMatching) {
    death("old", "2025-01-01T00:00:00.000Z", 9043);
    for (int day = 2; day <= 6; ++day) {
        death("far" + std::to_string(day), "2025-01-0" + std::to_string(day) + "T00:00:00.000Z", 12850);
    }
    EXPECT_TRUE(suggested(5).empty());
    EXPECT_EQ(suggested(6), std::vector<std::string>{"old"});
    EXPECT_TRUE(suggested(0).empty());
    EXPECT_TRUE(suggested(-1).empty());
}

TEST_F(DeathAttemptSuggestionsTest, TheDefaultListHoldsTheTwentyNewest) {
    // Minutes 10 to 30 make 21 deaths, one more than the default limit, so the oldest, m10, drops
    // out. Starting at 10 keeps the minutes two digits wide in the timestamp.
    for (int minute = 10; minute <= 30; ++minute) {
        death(std::string("m").append(std::to_string(minute)),
              std::string("2025-01-01T00:").append(std::to_string(minute)).append(":00.000Z"), 9043);
    }
    const auto suggestions = store->fetchDeathAttemptSuggestions("p1", catalog);
    ASSERT_EQ(suggestions.size(), 20u);
    EXPECT_EQ(suggestions.front().deathEventID, "m30");
    EXPECT_EQ(suggestions.back().deathEventID, "m11");
}

TEST_F(DeathAttemptSuggestionsTest, SuggestsUnlinkedDeathsOfTheProfileNewestFirst) {
    death("a", "2025-01-01T00:00:00.000Z", 9043);
    death("b", "2025-01-03T00:00:00.000Z", 9551);
    death("c", "2025-01-02T00:00:00.000Z", 9043);
    death("tie-1", "2025-01-02T00:00:00.000Z", 9043);
    death("theirs", "2025-01-04T00:00:00.000Z", 9043, "p2");
    death("gone", "2025-01-04T00:00:00.000Z", 9043);
    // Without its event the death has no payload to read a region from, so it cannot be suggested.
    run("DELETE FROM event WHERE id = 'gone'");
    deathWithPayload("text-region", "2025-01-05T00:00:00.000Z", R"({"location":{"regionId":"9551"}})");

    const auto suggestions = store->fetchDeathAttemptSuggestions("p1", catalog);
    // Seven deaths were stored. The one of profile p2 and the one whose event was deleted are left
    // out.
    ASSERT_EQ(suggestions.size(), 5u);
    EXPECT_EQ(suggestions[0], (DeathAttemptSuggestion{"text-region", "fight-caves", "TzHaar Fight Cave", 9551,
                                                      at("2025-01-05T00:00:00Z")}));
    EXPECT_EQ(suggestions[1].deathEventID, "b");
    // Same instant: the higher death id first ("dtie-1" after "dc").
    EXPECT_EQ(suggestions[2].deathEventID, "tie-1");
    EXPECT_EQ(suggestions[3].deathEventID, "c");
    EXPECT_EQ(suggestions[3].encounterSlug, "inferno");

    // Linking an attempt to b removes just that death; the others keep their order.
    ASSERT_TRUE(store->insertInferredAttemptFromDeath("p1", "b", "fight-caves", at("2025-01-03T00:00:00Z")));
    EXPECT_EQ(suggested(20), (std::vector<std::string>{"text-region", "tie-1", "c", "a"}));
}

// The listing throws instead of skipping the row, unlike the inferring call, which falls back to
// the caller's time.
TEST_F(DeathAttemptSuggestionsTest, AnUnreadableDeathTimeFailsTheListing) {
    death("a", "last tuesday", 9043);
    try {
        store->fetchDeathAttemptSuggestions("p1", catalog);
        FAIL();
    } catch (const PlayerDatabaseError& error) {
        EXPECT_EQ(error, PlayerDatabaseError::invalidStoredDate("last tuesday"));
    }
}

TEST_F(DeathAttemptSuggestionsTest, InferringTwiceGivesAnAttemptThenNothing) {
    death("e1", "2025-01-02T03:04:05.678Z", 9043);
    auto changes = store->observeChanges();
    // Takes any notice already waiting, so that the later check sees only the one caused by the
    // insert.
    changes->tryNext();

    const auto attempt =
        store->insertInferredAttemptFromDeath("p1", "e1", "The Inferno", at("2025-06-01T00:00:00Z"), "att-1");
    // The stored death time wins over the June time passed by the caller, and it serves as both
    // start and end because only the moment of death is known.
    const auto deathTime = at("2025-01-02T03:04:05.678Z");
    EXPECT_EQ(attempt, (CombatAttempt{"att-1", "p1", "the-inferno", deathTime, deathTime, AttemptOutcome::death,
                                      std::nullopt, "inferred"}));
    EXPECT_EQ(query("SELECT id || ' ' || encounter_slug || ' ' || started_at || ' ' || ended_at || ' ' || outcome "
                    "|| ' ' || source || ' ' || COALESCE(deepest_wave, 'NULL') FROM attempt"),
              std::vector<std::string>{
                  "att-1 the-inferno 2025-01-02T03:04:05.678Z 2025-01-02T03:04:05.678Z death inferred NULL"});
    // The link row carries the death's own event id, which is what marks the death as logged. The
    // region in the payload is read from the stored event, as the caller never passes it.
    EXPECT_EQ(query("SELECT attempt_id || ' ' || event_id || ' ' || type || ' ' || occurred_at || ' ' || payload_json "
                    "FROM attempt_event"),
              std::vector<std::string>{"att-1 e1 DEATH_INFERRED 2025-01-02T03:04:05.678Z "
                                       R"({"encounter":"the-inferno","outcome":"death","regionId":9043,)"
                                       R"("sourceDeathEventId":"e1"})"});
    EXPECT_TRUE(changes->tryNext());

    // The event is already linked, so a new attempt id does not help: the result is empty, no
    // change is announced and the count stays at one.
    EXPECT_EQ(store->insertInferredAttemptFromDeath("p1", "e1", "inferno", deathTime, "att-2"), std::nullopt);
    EXPECT_EQ(changes->tryNext(), std::nullopt);
    EXPECT_EQ(query("SELECT COUNT(*) FROM attempt"), std::vector<std::string>{"1"});
}

// Covers three ways the death can be unusable: it belongs to another profile, its event was
// deleted, or it never existed. Each gives an empty result without an exception and writes no
// attempt.
TEST_F(DeathAttemptSuggestionsTest, InferringNeedsAStoredDeathOfTheProfile) {
    death("e1", "2025-01-02T00:00:00.000Z", 9043, "p2");
    death("gone", "2025-01-02T00:00:00.000Z", 9043);
    run("DELETE FROM event WHERE id = 'gone'");
    EXPECT_EQ(store->insertInferredAttemptFromDeath("p1", "e1", "inferno", at("2025-01-02T00:00:00Z")), std::nullopt);
    EXPECT_EQ(store->insertInferredAttemptFromDeath("p1", "gone", "inferno", at("2025-01-02T00:00:00Z")), std::nullopt);
    EXPECT_EQ(store->insertInferredAttemptFromDeath("p1", "nothing", "inferno", at("2025-01-02T00:00:00Z")),
              std::nullopt);
    EXPECT_EQ(query("SELECT COUNT(*) FROM attempt"), std::vector<std::string>{"0"});
}

// The stored time cannot be parsed, so the caller's time has to fill the start, the end and the
// link event alike. The payload has no location, so regionId is left out rather than written as
// null.
TEST_F(DeathAttemptSuggestionsTest, AnUnreadableDeathTimeTakesTheCallersTimeEverywhere) {
    deathWithPayload("e1", "not a time", R"({"type":"DEATH"})");
    const auto attempt = store->insertInferredAttemptFromDeath("p1", "e1", "inferno", at("2025-02-03T04:05:06.007Z"));
    ASSERT_TRUE(attempt);
    EXPECT_EQ(attempt->startedAt, at("2025-02-03T04:05:06.007Z"));
    EXPECT_EQ(attempt->endedAt, attempt->startedAt);
    // No id was passed, so one is generated; 36 characters is the length of a UUID in text form.
    EXPECT_EQ(attempt->id.size(), 36u);
    EXPECT_EQ(query("SELECT started_at || ended_at || occurred_at || payload_json FROM attempt "
                    "JOIN attempt_event ON attempt_event.attempt_id = attempt.id"),
              std::vector<std::string>{"2025-02-03T04:05:06.007Z2025-02-03T04:05:06.007Z2025-02-03T04:05:06.007Z"
                                       R"({"encounter":"inferno","outcome":"death","sourceDeathEventId":"e1"})"});
}

TEST_F(DeathAttemptSuggestionsTest, AFailedInsertLeavesNeitherRow) {
    death("e1", "2025-01-02T00:00:00.000Z", 9043);
    death("e2", "2025-01-03T00:00:00.000Z", 9043);
    ASSERT_TRUE(store->insertInferredAttemptFromDeath("p1", "e1", "inferno", at("2025-01-02T00:00:00Z"), "same"));
    // The attempt id "same" is already taken, which makes this insert fail.
    EXPECT_ANY_THROW(store->insertInferredAttemptFromDeath("p1", "e2", "inferno", at("2025-01-03T00:00:00Z"), "same"));
    // An event id that is no UTF-8 cannot go into the link payload.
    death("bad\xff", "2025-01-04T00:00:00.000Z", 9043);
    try {
        store->insertInferredAttemptFromDeath("p1", "bad\xff", "inferno", at("2025-01-04T00:00:00Z"), "other");
        ADD_FAILURE();
    } catch (const PlayerDatabaseError& error) {
        EXPECT_EQ(error, PlayerDatabaseError::invalidStoredValue("attempt payload", "<non-utf8>"));
    }
    EXPECT_EQ(query("SELECT id FROM attempt"), std::vector<std::string>{"same"});
    EXPECT_EQ(query("SELECT event_id FROM attempt_event"), std::vector<std::string>{"e1"});
    // Neither failed call left a link, so both deaths are still offered and can be tried again.
    // The entry "bad" comes first because it is a day newer.
    EXPECT_EQ(suggested(20), (std::vector<std::string>{"bad\xff", "e2"}));
}

}  // namespace
}  // namespace orvane
