#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "features/practice/DrillScenarioCatalog.h"
#include "foundation/ResourceLocator.h"
#include "storage/content/SQLiteGameDatabase.h"

namespace orvane {

// The scenario a command-line tool plays: from the given pack, else from the
// bundled "game.db" the application itself reads, then the built-in legacy
// scenarios (also the only ones when no pack can be found).
inline std::optional<DrillScenarioDefinition> findToolDrillScenario(const std::string& slug,
                                                                    std::optional<std::filesystem::path> packPath) {
    if (!packPath) {
        packPath = ResourceLocator::find("game.db");
    }
    if (!packPath) {
        return DrillScenarioCatalog::scenario(slug, nullptr);
    }
    const SQLiteGameDatabase pack(*packPath, SQLiteGameDatabase::supportedSchemaVersion);
    for (auto& scenario : pack.fetchDrillScenarios()) {
        if (scenario.slug == slug) {
            return std::move(scenario);
        }
    }
    for (auto& legacy : DrillScenarioCatalog::legacyScenarios()) {
        if (legacy.slug == slug) {
            return std::move(legacy);
        }
    }
    return std::nullopt;
}

}  // namespace orvane
