#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sim/DrillScenarioDefinition.h"
#include "sim/DrillScenarioSetup.h"

namespace orvane {

class GameDatabase;

// The drill scenarios the practice hub offers: the open content pack's, else
// those of the application's own game.db, plus the built-in legacy records of
// sim/DrillScenarioSetup.h.
namespace DrillScenarioCatalog {

// The scenarios a load found and, when a read failed, why (logged too):
// a pack that failed is stood in for by the bundled one.
struct Load {
    std::vector<DrillScenarioDefinition> scenarios;
    std::optional<std::string> failure;
};
Load load(const GameDatabase* database, const std::optional<std::filesystem::path>& bundledDatabase);
Load load(const GameDatabase* database);

// The content scenarios, never the legacy ones. Never throws: any failure
// falls back to the bundled pack, whose failure gives an empty list.
std::vector<DrillScenarioDefinition> all(const GameDatabase* database);
// The same with the bundled pack's location given (none: there is no bundled pack).
std::vector<DrillScenarioDefinition> all(const GameDatabase* database,
                                         const std::optional<std::filesystem::path>& bundledDatabase);
// The bundled pack's scenarios; throws what locating, opening or reading it throws.
std::vector<DrillScenarioDefinition> loadFromBundledDatabase();
std::vector<DrillScenarioDefinition> loadFromBundledDatabase(
    const std::optional<std::filesystem::path>& bundledDatabase);
// Where the bundled game.db is: the resource folders, then "resources/game.db" under the working directory.
std::optional<std::filesystem::path> locateBundledDatabase();

// Legacy scenarios first, then the content ones; exact slug match.
std::optional<DrillScenarioDefinition> scenario(std::string_view slug, const GameDatabase* database);
// Slug to title over the content scenarios and then the legacy ones; the first title of a slug wins.
std::map<std::string, std::string> catalogTitles(const GameDatabase* database);

}  // namespace DrillScenarioCatalog

}  // namespace orvane
