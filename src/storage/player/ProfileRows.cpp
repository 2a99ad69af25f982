/*
 * Maps profile rows to PlayerProfile values and moves the active flag between them. Reads share
 * one column list and one row reader, so a new column has to be added to both as well as to the
 * insert and update statements. Where a profile is made active, the old flag is cleared before the
 * new one is written. insert() and update() make no such checks and write the flags they are
 * given.
 */
#include "storage/player/ProfileRows.h"

#include "storage/player/PlayerDatabaseError.h"
#include "storage/player/RowCount.h"
#include "storage/player/StoredValue.h"

namespace orvane {

namespace {

// The trailing space lets callers append their ORDER BY directly. The names must cover each column
// read() asks for.
constexpr const char* kSelect =
    "SELECT id, name, rsn, account_type, is_active, archived, created_at, updated_at FROM profile ";

// One row with an unknown account type makes read() throw, so the whole list fails rather than
// dropping that profile.
std::vector<PlayerProfile> readAll(sqlite::Statement statement) {
    std::vector<PlayerProfile> profiles;
    while (statement.step()) {
        profiles.push_back(ProfileRows::read(statement));
    }
    return profiles;
}

}  // namespace

PlayerProfile ProfileRows::read(const sqlite::Statement& row) {
    const auto typeText = row.text("account_type");
    const auto type = fromString<AccountType>(typeText);
    if (!type) {
        throw PlayerDatabaseError::invalidAccountType(typeText);
    }
    PlayerProfile profile;
    profile.accountType = *type;
    profile.createdAt = StoredValue::date(row, "created_at");
    profile.updatedAt = StoredValue::date(row, "updated_at");
    profile.isActive = row.flag("is_active");
    // A NULL here counts as not archived.
    profile.isArchived = row.optionalInt64("archived").value_or(0) != 0;
    profile.id = row.text("id");
    profile.name = row.text("name");
    profile.rsn = row.optionalText("rsn");
    return profile;
}

std::vector<PlayerProfile> ProfileRows::fetchAll(sqlite::Connection& db) {
    return readAll(db.prepare(std::string(kSelect) + "ORDER BY archived ASC, is_active DESC, created_at, id"));
}

std::vector<PlayerProfile> ProfileRows::fetchByCreation(sqlite::Connection& db) {
    return readAll(db.prepare(std::string(kSelect) + "ORDER BY created_at, id"));
}

std::int64_t ProfileRows::count(sqlite::Connection& db) { return rowCount(db, "SELECT COUNT(*) FROM profile"); }

void ProfileRows::clearActiveFlag(sqlite::Connection& db) {
    db.prepare("UPDATE profile SET is_active = 0 WHERE is_active = 1").run();
}

PlayerProfile ProfileRows::create(sqlite::Connection& db, const PlayerProfile& profile) {
    PlayerProfile stored = profile;
    // In an empty table a non-archived profile becomes active even with isActive false; with one
    // row already there, the same value stays inactive.
    const bool becomesActive = !profile.isArchived && (profile.isActive || count(db) == 0);
    stored.isActive = becomesActive;
    if (becomesActive) {
        clearActiveFlag(db);
        stored.isArchived = false;
    }
    // The returned value carries the flags as stored, which may differ from the argument.
    insert(db, stored);
    return stored;
}

void ProfileRows::insert(sqlite::Connection& db, const PlayerProfile& profile) {
    db.prepare(
          "INSERT INTO profile (id, name, rsn, account_type, is_active, archived, created_at, updated_at) "
          "VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
        .bindAll(profile.id, profile.name, profile.rsn, toString(profile.accountType), profile.isActive,
                 profile.isArchived, StoredValue::text(profile.createdAt), StoredValue::text(profile.updatedAt))
        .run();
}

// Does not clear other active flags, so a caller passing an active profile has to do that first.
// An id without a row changes nothing and raises no error here.
void ProfileRows::update(sqlite::Connection& db, const PlayerProfile& profile) {
    db.prepare(
          "UPDATE profile SET name = ?, rsn = ?, account_type = ?, is_active = ?, archived = ?, "
          "created_at = ?, updated_at = ? WHERE id = ?")
        .bindAll(profile.name, profile.rsn, toString(profile.accountType), profile.isActive, profile.isArchived,
                 StoredValue::text(profile.createdAt), StoredValue::text(profile.updatedAt), profile.id)
        .run();
}

void ProfileRows::requireUsable(sqlite::Connection& db, const std::string& id) {
    auto statement = db.prepare("SELECT 1 FROM profile WHERE id = ? AND archived = 0");
    // Missing and archived profiles are not told apart; both give the same error.
    if (!statement.bindAll(id).step()) {
        throw PlayerDatabaseError::profileNotFound(id);
    }
}

void ProfileRows::setActive(sqlite::Connection& db, const std::string& id, Instant updatedAt) {
    // Checking first means a bad id leaves the current active profile untouched. Clearing must
    // come before the update below, or it would wipe the flag just set.
    requireUsable(db, id);
    clearActiveFlag(db);
    db.prepare("UPDATE profile SET is_active = 1, updated_at = ? WHERE id = ?")
        .bindAll(StoredValue::text(updatedAt), id)
        .run();
}

void ProfileRows::rename(sqlite::Connection& db, const std::string& id, const std::string& name, Instant updatedAt) {
    requireUsable(db, id);
    db.prepare("UPDATE profile SET name = ?, updated_at = ? WHERE id = ?")
        .bindAll(name, StoredValue::text(updatedAt), id)
        .run();
}

void ProfileRows::setAccountType(sqlite::Connection& db, const std::string& id, AccountType type, Instant updatedAt) {
    requireUsable(db, id);
    db.prepare("UPDATE profile SET account_type = ?, updated_at = ? WHERE id = ?")
        .bindAll(toString(type), StoredValue::text(updatedAt), id)
        .run();
}

void ProfileRows::archive(sqlite::Connection& db, const std::string& id, Instant updatedAt) {
    auto row = db.prepare("SELECT is_active, archived FROM profile WHERE id = ?");
    if (!row.bindAll(id).step() || row.optionalInt64("archived").value_or(0) != 0) {
        throw PlayerDatabaseError::profileNotFound(id);
    }
    const bool wasActive = row.flag("is_active");

    // The count still includes this profile, so 1 means it is the last one and 2 leaves one to
    // take over.
    if (rowCount(db, "SELECT COUNT(*) FROM profile WHERE archived = 0") < 2) {
        throw PlayerDatabaseError::invalidStoredValue("profile archive", "cannot archive the last profile");
    }

    const auto stamp = StoredValue::text(updatedAt);
    db.prepare("UPDATE profile SET archived = 1, is_active = 0, updated_at = ? WHERE id = ?").bindAll(stamp, id).run();
    if (!wasActive) {
        return;
    }
    // The oldest remaining profile takes over, not the most recently used one.
    auto replacement = db.prepare("SELECT id FROM profile WHERE archived = 0 ORDER BY created_at, id LIMIT 1");
    // The row archived above no longer matches, so it cannot be chosen. With A, B and C created in
    // that order and B active, archiving B makes A active. The throw below comes after the archive
    // update, so undoing that depends on the caller rolling back.
    if (!replacement.step()) {
        throw PlayerDatabaseError::invalidStoredValue("profile archive", "no replacement profile");
    }
    const auto replacementID = replacement.text("id");
    clearActiveFlag(db);
    db.prepare("UPDATE profile SET is_active = 1, updated_at = ? WHERE id = ?").bindAll(stamp, replacementID).run();
}

}  // namespace orvane
