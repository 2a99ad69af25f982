/*
 * Builds content pack errors, one factory per failure kind. Each factory composes the user-facing
 * sentence and hands the raw texts to the private constructor as payload, so a handler can use the
 * parts without parsing the message. Texts the sentence needs are read before they are moved away.
 */
#include "storage/content/GameDatabaseError.h"

#include <utility>

namespace orvane {

// The description goes to runtime_error and comes back through what(); the payload is stored apart
// from it. second and third default to empty, so a kind with one text passes just one.
GameDatabaseError::GameDatabaseError(Kind kind, const std::string& description, std::string first, std::string second,
                                     std::string third)
    : std::runtime_error(description),
      kind_(kind),
      first_(std::move(first)),
      second_(std::move(second)),
      third_(std::move(third)) {}

GameDatabaseError GameDatabaseError::missingDatabase(std::string path) {
    // Braced arguments are evaluated left to right, so the message is built from path before path
    // is moved.
    return {Kind::missingDatabase, "Bundled game database was not found at " + path + ".", std::move(path)};
}

GameDatabaseError GameDatabaseError::incompatibleSchema(std::string expected, std::string actual) {
    // The sentence names the actual version first, but the payload order is expected, then actual.
    const std::string description = "Content database schema " + actual + " is incompatible with this app (expected " +
                                    expected + "). Rebuild and sync game.db.";
    return {Kind::incompatibleSchema, description, std::move(expected), std::move(actual)};
}

GameDatabaseError GameDatabaseError::invalidURL(std::string table, std::string key, std::string value) {
    // Uses all three payload slots: the table, the row key and the rejected value.
    const std::string description = "Invalid wiki URL in " + table + " row " + key + ": " + value;
    return {Kind::invalidURL, description, std::move(table), std::move(key), std::move(value)};
}

GameDatabaseError GameDatabaseError::invalidRoutineCadence(std::string text) {
    return {Kind::invalidRoutineCadence, "Content database contains unsupported routine cadence: " + text,
            std::move(text)};
}

GameDatabaseError GameDatabaseError::invalidRequirementsJSON(std::string table, std::string key) {
    const std::string description =
        "Content database contains invalid requirements_json in " + table + " row " + key + ".";
    return {Kind::invalidRequirementsJSON, description, std::move(table), std::move(key)};
}

GameDatabaseError GameDatabaseError::invalidDiaryTier(std::string text) {
    return {Kind::invalidDiaryTier, "Content database contains unsupported diary tier: " + text, std::move(text)};
}

GameDatabaseError GameDatabaseError::invalidCombatAchievementTier(std::string text) {
    return {Kind::invalidCombatAchievementTier,
            "Content database contains unsupported combat achievement tier: " + text, std::move(text)};
}

GameDatabaseError GameDatabaseError::invalidMoneyMethodIntensity(std::string text) {
    return {Kind::invalidMoneyMethodIntensity, "Content database contains unsupported money method intensity: " + text,
            std::move(text)};
}

GameDatabaseError GameDatabaseError::invalidItemStatsSlot(std::string text) {
    return {Kind::invalidItemStatsSlot, "Content database contains unsupported item_stats slot: " + text,
            std::move(text)};
}

GameDatabaseError GameDatabaseError::invalidClueKind(std::string text) {
    return {Kind::invalidClueKind, "Content database contains unsupported clue kind: " + text, std::move(text)};
}

GameDatabaseError GameDatabaseError::invalidTeachingJSON(std::string table, std::string key) {
    // For a drill scenario, table arrives with its column, as in drill_scenario.arena_json, and
    // key is the row's slug.
    const std::string description = "Content database contains invalid teaching JSON in " + table + " row " + key + ".";
    return {Kind::invalidTeachingJSON, description, std::move(table), std::move(key)};
}

GameDatabaseError GameDatabaseError::missingSchemaVersion() {
    // The constructor has no default for first, so the empty payload is passed explicitly.
    return {Kind::missingSchemaVersion,
            "The bundled game database has no schema_version metadata. Rebuild the content pack.",
            {}};
}

}  // namespace orvane
