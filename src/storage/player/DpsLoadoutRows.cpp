/*
 * Stores and loads loadout presets in the dps_loadout table. Both lookups share one column list
 * and one row reader, which turns the style, time and JSON columns back into typed values; saving
 * does the reverse in a single upsert. Renaming updates the row and then reads it back through the
 * same lookup, so the caller gets the stored state.
 */
#include "storage/player/DpsLoadoutRows.h"

#include "storage/player/PlayerDatabaseError.h"
#include "storage/player/StoredValue.h"

namespace orvane {

namespace {

// The trailing space matters, as callers append their WHERE clause straight after the table name.
constexpr const char* kSelect =
    "SELECT id, profile_id, name, style, levels_json, loadout_json, prayer, potion, spell, "
    "created_at, updated_at FROM dps_loadout ";

DpsLoadoutPreset read(const sqlite::Statement& row) {
    DpsLoadoutPreset preset;
    const auto styleText = row.text("style");
    const auto style = fromString<DpsCombatStyle>(styleText);
    // An unknown style throws instead of falling back to a default, so a single such row makes a
    // fetch of the profile's whole list fail.
    if (!style) {
        throw PlayerDatabaseError::invalidStoredValue("dps_loadout style", styleText);
    }
    preset.style = *style;
    preset.createdAt = StoredValue::date(row, "created_at");
    preset.updatedAt = StoredValue::date(row, "updated_at");
    preset.id = row.text("id");
    preset.profileID = row.text("profile_id");
    preset.name = row.text("name");
    preset.levels = DpsLoadoutPreset::decodeLevels(row.text("levels_json"));
    preset.loadout = DpsLoadoutPreset::decodeLoadout(row.text("loadout_json"));
    preset.prayer = row.optionalText("prayer");
    preset.potion = row.optionalText("potion");
    preset.spell = row.optionalText("spell");
    return preset;
}

}  // namespace

std::vector<DpsLoadoutPreset> DpsLoadoutRows::fetch(sqlite::Connection& db, const std::string& profileID) {
    auto rows =
        db.prepare(std::string(kSelect) + "WHERE profile_id = ? ORDER BY updated_at DESC, name COLLATE NOCASE, id");
    rows.bindAll(profileID);
    std::vector<DpsLoadoutPreset> presets;
    while (rows.step()) {
        presets.push_back(read(rows));
    }
    return presets;
}

std::optional<DpsLoadoutPreset> DpsLoadoutRows::find(sqlite::Connection& db, const std::string& id) {
    auto row = db.prepare(std::string(kSelect) + "WHERE id = ?");
    if (!row.bindAll(id).step()) {
        return std::nullopt;
    }
    return read(row);
}

void DpsLoadoutRows::save(sqlite::Connection& db, const DpsLoadoutPreset& preset) {
    // The id alone decides between insert and update. In the update part, "excluded" is the row
    // that could not be inserted, so the new values are bound once and serve both cases. The
    // profile and creation time bound here count only for a new row.
    db.prepare(
          "INSERT INTO dps_loadout (id, profile_id, name, style, levels_json, loadout_json, prayer, potion, spell, "
          "created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT(id) DO UPDATE SET "
          "name = excluded.name, style = excluded.style, levels_json = excluded.levels_json, "
          "loadout_json = excluded.loadout_json, prayer = excluded.prayer, potion = excluded.potion, "
          "spell = excluded.spell, updated_at = excluded.updated_at")
        .bindAll(preset.id, preset.profileID, preset.name, toString(preset.style),
                 DpsLoadoutPreset::encodeLevels(preset.levels), DpsLoadoutPreset::encodeLoadout(preset.loadout),
                 preset.prayer, preset.potion, preset.spell, StoredValue::text(preset.createdAt),
                 StoredValue::text(preset.updatedAt))
        .run();
}

DpsLoadoutPreset DpsLoadoutRows::rename(sqlite::Connection& db, const std::string& id, const std::string& name,
                                        Instant updatedAt) {
    db.prepare("UPDATE dps_loadout SET name = ?, updated_at = ? WHERE id = ?")
        .bindAll(name, StoredValue::text(updatedAt), id)
        .run();
    // The change count belongs to the latest write on this connection, so it is read before
    // anything else runs. SQLite counts matched rows even when the values stay the same, so
    // renaming to the current name still gives 1 and passes.
    if (db.changes() < 1) {
        throw PlayerDatabaseError::invalidStoredValue("dps_loadout id", id);
    }
    // The update matched a row with this id, so the lookup finds it. Reading it back can still
    // throw when its stored style is unknown.
    return *find(db, id);
}

void DpsLoadoutRows::remove(sqlite::Connection& db, const std::string& id) {
    // An id without a row deletes nothing and raises no error, unlike a rename.
    db.prepare("DELETE FROM dps_loadout WHERE id = ?").bindAll(id).run();
}

}  // namespace orvane
