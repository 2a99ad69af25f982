#include "features/practice/DrillScenarioCatalog.h"

#include <algorithm>
#include <exception>
#include <system_error>
#include <utility>

#include "foundation/ResourceLocator.h"
#include "storage/content/GameDatabase.h"
#include "storage/content/GameDatabaseError.h"
#include "storage/content/SQLiteGameDatabase.h"

namespace orvane::DrillScenarioCatalog {

std::optional<std::filesystem::path> locateBundledDatabase() {
    if (auto found = ResourceLocator::find("game.db")) {
        return found;
    }
    std::error_code error;
    const auto candidate = std::filesystem::current_path(error) / "resources" / "game.db";
    if (!error && std::filesystem::exists(candidate, error)) {
        return candidate;
    }
    return std::nullopt;
}

std::vector<DrillScenarioDefinition> loadFromBundledDatabase(
    const std::optional<std::filesystem::path>& bundledDatabase) {
    if (!bundledDatabase) {
        throw GameDatabaseError::missingDatabase("App bundle/game.db");
    }
    const SQLiteGameDatabase database(*bundledDatabase, SQLiteGameDatabase::supportedSchemaVersion);
    return database.fetchDrillScenarios();
}

std::vector<DrillScenarioDefinition> loadFromBundledDatabase() {
    return loadFromBundledDatabase(locateBundledDatabase());
}

std::vector<DrillScenarioDefinition> all(const GameDatabase* database,
                                         const std::optional<std::filesystem::path>& bundledDatabase) {
    if (database != nullptr) {
        try {
            auto scenarios = database->fetchDrillScenarios();
            if (!scenarios.empty()) {
                return scenarios;
            }
        } catch (const std::exception&) {
            // A malformed row leaves the pack without drills; the bundled pack stands in.
        }
    }
    try {
        return loadFromBundledDatabase(bundledDatabase);
    } catch (const std::exception&) {
        return {};
    }
}

std::vector<DrillScenarioDefinition> all(const GameDatabase* database) {
    return all(database, locateBundledDatabase());
}

std::optional<DrillScenarioDefinition> scenario(std::string_view slug, const GameDatabase* database) {
    for (auto& legacy : legacyScenarios()) {
        if (legacy.slug == slug) {
            return std::move(legacy);
        }
    }
    for (auto& content : all(database)) {
        if (content.slug == slug) {
            return std::move(content);
        }
    }
    return std::nullopt;
}

std::map<std::string, std::string> catalogTitles(const GameDatabase* database) {
    std::map<std::string, std::string> titles;
    for (const auto& content : all(database)) {
        titles.emplace(content.slug, content.title);
    }
    for (const auto& legacy : legacyScenarios()) {
        titles.emplace(legacy.slug, legacy.title);
    }
    return titles;
}

}  // namespace orvane::DrillScenarioCatalog
