/*
 * Checks the rules for player profiles, above all that the active flag sits on one unarchived
 * profile at a time. Profiles are created, archived, activated and edited through the store, and
 * the flag is then read straight from the rows. Each edit takes the instant to stamp, so the tests
 * can tell which operations touch a row. Refused operations must leave the active profile as it
 * was.
 */
#include "storage/player/PlayerDatabaseError.h"
#include "storage/player/PlayerStoreTest.h"
#include "storage/sqlite/SqliteError.h"

namespace orvane {
namespace {

class ProfilesTest : public testing::PlayerStoreTest {
protected:
    // Creation and update instants start out equal, so a later difference shows that an operation
    // stamped the row.
    PlayerProfile make(const std::string& id, const std::string& created, bool active = false, bool archived = false) {
        return {id, "Name " + id, std::nullopt, AccountType::ironman, active, archived, at(created), at(created)};
    }
    // Reads the column and returns a list, so two active rows, or none, would show up as a
    // mismatch.
    std::vector<std::string> activeIDs() { return query("SELECT id FROM profile WHERE is_active = 1 ORDER BY id"); }
};

TEST_F(ProfilesTest, FirstProfileIsActiveAndCreatingActiveMovesTheFlag) {
    // The first profile becomes active although it did not ask to be. The second does not, because
    // one is already there.
    EXPECT_TRUE(store->createProfile(make("a", "2025-01-01T00:00:00Z")).isActive);
    EXPECT_FALSE(store->createProfile(make("b", "2025-01-02T00:00:00Z")).isActive);
    EXPECT_EQ(activeIDs(), std::vector<std::string>{"a"});

    const auto c = store->createProfile(make("c", "2025-01-03T00:00:00Z", true));
    EXPECT_TRUE(c.isActive);
    EXPECT_EQ(activeIDs(), std::vector<std::string>{"c"});
    // Losing the flag to a newly created profile is not an edit of "a", so its update instant
    // stays unchanged.
    EXPECT_EQ(query("SELECT updated_at FROM profile WHERE id = 'a'"),
              std::vector<std::string>{"2025-01-01T00:00:00.000Z"});

    // Asked active and archived: stored archived, inactive, nobody else touched.
    const auto d = store->createProfile(make("d", "2025-01-04T00:00:00Z", true, true));
    EXPECT_FALSE(d.isActive);
    EXPECT_TRUE(d.isArchived);
    EXPECT_EQ(activeIDs(), std::vector<std::string>{"c"});

    // A duplicate id fails and leaves the active profile as it was.
    EXPECT_THROW(store->createProfile(make("a", "2025-01-05T00:00:00Z", true)), sqlite::SqliteError);
    EXPECT_EQ(activeIDs(), std::vector<std::string>{"c"});
}

// An archived row alone is enough for the next profile not to count as the first, so it is not
// made active automatically.
TEST_F(ProfilesTest, CountIncludesArchivedProfiles) {
    run("INSERT INTO profile (id, name, archived, created_at, updated_at) VALUES "
        "('old', 'Old', 1, '2025-01-01T00:00:00.000Z', '2025-01-01T00:00:00.000Z')");
    EXPECT_FALSE(store->createProfile(make("new", "2025-01-02T00:00:00Z")).isActive);
}

// Sets up one row for each sorting rule, in an insertion order that differs from the expected one.
TEST_F(ProfilesTest, FetchOrderAndRoundTrip) {
    store->createProfile(make("z", "2025-01-01T00:00:00Z"));
    store->createProfile(make("b", "2025-01-02T00:00:00Z"));
    store->createProfile(make("a", "2025-01-02T00:00:00Z"));
    store->createProfile(make("y", "2025-01-03T00:00:00Z", true));
    store->archiveProfile("z", at("2025-02-01T00:00:00Z"));

    std::vector<std::string> ids;
    for (const auto& profile : store->fetchProfiles()) {
        ids.push_back(profile.id);
    }
    // The active "y" leads although it is the newest, "a" and "b" share an instant and fall back
    // to their ids, and the archived "z" comes last although it is the oldest.
    EXPECT_EQ(ids, (std::vector<std::string>{"y", "a", "b", "z"}));

    // The .123 fraction and the player name must both survive storage, since the whole record is
    // compared.
    PlayerProfile named = make("r", "2025-01-04T00:00:00.123Z");
    named.rsn = "Zezima";
    store->createProfile(named);
    const auto profiles = store->fetchProfiles();
    const auto found = std::find_if(profiles.begin(), profiles.end(), [](const auto& p) { return p.id == "r"; });
    ASSERT_NE(found, profiles.end());
    EXPECT_EQ(*found, named);
    // A missing player name is stored as a null and not as an empty string.
    EXPECT_EQ(query("SELECT rsn FROM profile WHERE id = 'a'"), std::vector<std::string>{"NULL"});
}

TEST_F(ProfilesTest, ArchivingTheActiveOneActivatesTheOldestRemaining) {
    store->createProfile(make("first", "2025-01-01T00:00:00Z"));
    store->createProfile(make("second", "2025-01-02T00:00:00Z"));
    store->createProfile(make("third", "2025-01-03T00:00:00Z", true));

    // Archiving the active profile has to pick a successor: "first" from January 1 wins over
    // "second" from January 2.
    store->archiveProfile("third", at("2025-03-01T10:00:00Z"));
    EXPECT_EQ(activeIDs(), std::vector<std::string>{"first"});
    // Unlike a flag lost at creation, this promotion stamps the row with the instant of the
    // archiving.
    EXPECT_EQ(query("SELECT updated_at FROM profile WHERE id = 'first'"),
              std::vector<std::string>{"2025-03-01T10:00:00.000Z"});
    // The two flags are joined as text, so "10" means archived and not active.
    EXPECT_EQ(query("SELECT archived || is_active FROM profile WHERE id = 'third'"), std::vector<std::string>{"10"});

    // An inactive one leaves the active one alone.
    store->archiveProfile("second", at("2025-03-02T00:00:00Z"));
    EXPECT_EQ(activeIDs(), std::vector<std::string>{"first"});

    try {
        // Archived rows still exist, but "first" is the last one not archived, and archiving it
        // would leave nobody to be active.
        store->archiveProfile("first", at("2025-03-03T00:00:00Z"));
        FAIL() << "archived the last profile";
    } catch (const PlayerDatabaseError& error) {
        EXPECT_EQ(error, PlayerDatabaseError::invalidStoredValue("profile archive", "cannot archive the last profile"));
        EXPECT_STREQ(error.what(),
                     "player.db contains an unsupported profile archive: cannot archive the last profile");
    }
    EXPECT_EQ(activeIDs(), std::vector<std::string>{"first"});
}

// An archived profile is treated like one that does not exist, by all four operations listed here.
TEST_F(ProfilesTest, ArchivedOrMissingProfilesAreNotFound) {
    store->createProfile(make("a", "2025-01-01T00:00:00Z"));
    store->createProfile(make("b", "2025-01-02T00:00:00Z"));
    store->archiveProfile("b", at("2025-02-01T00:00:00Z"));
    const auto when = at("2025-03-01T00:00:00Z");

    const std::vector<std::pair<std::string, std::function<void(const std::string&)>>> operations{
        {"activate", [&](const std::string& id) { store->setActiveProfile(id, when); }},
        {"rename", [&](const std::string& id) { store->renameProfile(id, "x", when); }},
        {"retype", [&](const std::string& id) { store->updateProfileAccountType(id, AccountType::other, when); }},
        {"archive", [&](const std::string& id) { store->archiveProfile(id, when); }},
    };
    // Each operation runs against the archived "b" and an id that was never created, giving eight
    // checks that expect the same error type and wording.
    for (const auto& [name, operation] : operations) {
        for (const std::string id : {"b", "missing"}) {
            try {
                operation(id);
                ADD_FAILURE() << name << " " << id;
            } catch (const PlayerDatabaseError& error) {
                EXPECT_EQ(error, PlayerDatabaseError::profileNotFound(id)) << name;
                EXPECT_EQ(error.what(), "No profile exists with id " + id + ".");
            }
        }
    }
    // None of the refused calls may have moved the flag, including the attempts to activate.
    EXPECT_EQ(activeIDs(), std::vector<std::string>{"a"});
}

TEST_F(ProfilesTest, EditsStampUpdatedAt) {
    store->createProfile(make("a", "2025-01-01T00:00:00Z"));
    store->createProfile(make("b", "2025-01-02T00:00:00Z"));
    // The surrounding spaces are kept: the store writes the name as given, so trimming is up to
    // the caller.
    store->renameProfile("b", "  Alt  ", at("2025-04-01T00:00:00Z"));
    store->updateProfileAccountType("b", AccountType::groupIronman, at("2025-04-02T00:00:00Z"));
    // One row shows both edits, with the instant of the second one replacing that of the first.
    EXPECT_EQ(query("SELECT name || '|' || account_type || '|' || updated_at FROM profile WHERE id = 'b'"),
              std::vector<std::string>{"  Alt  |group_ironman|2025-04-02T00:00:00.000Z"});
    store->setActiveProfile("b", at("2025-04-03T00:00:00Z"));
    EXPECT_EQ(activeIDs(), std::vector<std::string>{"b"});
}

TEST_F(ProfilesTest, UnknownStoredAccountTypeFailsTheFetch) {
    // The table's own check would reject this account type, so checking is turned off to plant the
    // row.
    run("PRAGMA ignore_check_constraints = ON;"
        "INSERT INTO profile (id, name, account_type, created_at, updated_at) VALUES "
        "('p', 'P', 'pure', '2025-01-01T00:00:00.000Z', '2025-01-01T00:00:00.000Z')");
    try {
        // One unreadable row fails the whole fetch instead of being left out or given a default
        // type, and the error carries the stored text.
        store->fetchProfiles();
        FAIL();
    } catch (const PlayerDatabaseError& error) {
        EXPECT_EQ(error, PlayerDatabaseError::invalidAccountType("pure"));
    }
}

}  // namespace
}  // namespace orvane
