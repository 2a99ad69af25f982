/*
 * Reads and writes application settings as key and JSON text pairs, without parsing the text.
 */
#include "storage/player/SettingRows.h"

namespace orvane {

std::optional<std::string> SettingRows::value(sqlite::Connection& db, const std::string& key) {
    auto row = db.prepare("SELECT value_json FROM app_setting WHERE key = ?");
    // Nullopt means the key has no row; a stored JSON null comes back as its text instead.
    if (!row.bindAll(key).step()) {
        return std::nullopt;
    }
    return row.text("value_json");
}

void SettingRows::set(sqlite::Connection& db, const std::string& key, const std::string& value) {
    // The conflict target relies on `key` being unique, so setting a key again replaces its value
    // instead of adding a row.
    db.prepare(
          "INSERT INTO app_setting (key, value_json) VALUES (?, ?) "
          "ON CONFLICT(key) DO UPDATE SET value_json = excluded.value_json")
        .bindAll(key, value)
        .run();
}

std::map<std::string, std::string> SettingRows::all(sqlite::Connection& db) {
    auto rows = db.prepare("SELECT key, value_json FROM app_setting ORDER BY key");
    std::map<std::string, std::string> settings;
    while (rows.step()) {
        settings.emplace(rows.text("key"), rows.text("value_json"));
    }
    return settings;
}

}  // namespace orvane
