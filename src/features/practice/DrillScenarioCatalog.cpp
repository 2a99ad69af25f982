#include "features/practice/DrillScenarioCatalog.h"

#include <algorithm>
#include <exception>
#include <system_error>
#include <utility>

#include "foundation/AppLog.h"
#include "foundation/ResourceLocator.h"
#include "storage/content/GameDatabase.h"
#include "storage/content/GameDatabaseError.h"
#include "storage/content/SQLiteGameDatabase.h"

namespace orvane::DrillScenarioCatalog {

std::optional<std::filesystem::path> locateBundledDatabase() {
    if (auto found = ResourceLocator::find("game.db")) {
        return found;
    }
    // The overloads with an error code report a failure through it instead of throwing, so a
    // failed lookup ends in none.
    std::error_code error;
    const auto candidate = std::filesystem::current_path(error) / "resources" / "game.db";
    // The error is tested first because a candidate built on a failed current_path means nothing.
    if (!error && std::filesystem::exists(candidate, error)) {
        return candidate;
    }
    return std::nullopt;
}

std::vector<DrillScenarioDefinition> loadFromBundledDatabase(
    const std::optional<std::filesystem::path>& bundledDatabase) {
    if (!bundledDatabase) {
        // load catches this like any read error, so a bundled file that was not found also ends as
        // a failure text.
        throw GameDatabaseError::missingDatabase("App bundle/game.db");
    }
    // The database object lives only for this call; just the fetched scenarios leave it.
    const SQLiteGameDatabase database(*bundledDatabase, SQLiteGameDatabase::supportedSchemaVersion);
    return database.fetchDrillScenarios();
}

std::vector<DrillScenarioDefinition> loadFromBundledDatabase() {
    return loadFromBundledDatabase(locateBundledDatabase());
}

Load load(const GameDatabase* database, const std::optional<std::filesystem::path>& bundledDatabase) {
    Load result;
    if (database != nullptr) {
        try {
            result.scenarios = database->fetchDrillScenarios();
            // An empty pack falls through to the bundled one without setting a failure.
            if (!result.scenarios.empty()) {
                return result;
            }
        } catch (const std::exception& error) {
            // A malformed row leaves the pack without drills; the bundled pack stands in.
            result.failure = std::string("The content pack's drill scenarios could not be read: ") + error.what();
            // The failure stays in the result even if the bundled pack then loads, so a caller can
            // receive scenarios and a failure together.
            AppLog::warning("Practice", *result.failure);
        }
    }
    try {
        result.scenarios = loadFromBundledDatabase(bundledDatabase);
    } catch (const std::exception& error) {
        // A failed bundled read is the last step, so the result is an empty list with a failure
        // set.
        result.scenarios.clear();
        const std::string cause = std::string("The bundled drill scenarios could not be read: ") + error.what();
        AppLog::warning("Practice", cause);
        // Keeps an earlier failure of the content pack in front, so the text names both causes.
        result.failure = result.failure ? *result.failure + " " + cause : cause;
    }
    return result;
}

Load load(const GameDatabase* database) { return load(database, locateBundledDatabase()); }

std::vector<DrillScenarioDefinition> all(const GameDatabase* database,
                                         const std::optional<std::filesystem::path>& bundledDatabase) {
    return load(database, bundledDatabase).scenarios;
}

std::vector<DrillScenarioDefinition> all(const GameDatabase* database) {
    return all(database, locateBundledDatabase());
}

std::optional<DrillScenarioDefinition> scenario(std::string_view slug, const GameDatabase* database) {
    // The built-in drills are searched first, so they win over content with the same slug, and a
    // match here avoids opening a database.
    for (auto& legacy : legacyScenarios()) {
        if (legacy.slug == slug) {
            return std::move(legacy);
        }
    }
    for (auto& content : all(database)) {
        if (content.slug == slug) {
            // The list is a temporary returned by value, so the match can be moved out instead of
            // copied.
            return std::move(content);
        }
    }
    return std::nullopt;
}

std::map<std::string, std::string> catalogTitles(const GameDatabase* database) {
    std::map<std::string, std::string> titles;
    for (const auto& content : all(database)) {
        // emplace never overwrites, so for a slug in both lists the content's title is kept,
        // whereas scenario returns the built-in definition.
        titles.emplace(content.slug, content.title);
    }
    for (const auto& legacy : legacyScenarios()) {
        titles.emplace(legacy.slug, legacy.title);
    }
    return titles;
}

}  // namespace orvane::DrillScenarioCatalog
