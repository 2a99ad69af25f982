#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/sim/DrillRules.h"
#include "core/sim/DrillScenarioDefinition.h"
#include "core/sim/DrillState.h"

namespace orvane {

class GameDatabase;

// The drill scenarios the practice hub offers: the open content pack's, else
// those of the application's own game.db, plus three built-in legacy records
// under which the classic trainers file their results.
namespace DrillScenarioCatalog {

struct InitialDrill {
    DrillState state;
    DrillRules rules;
};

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
// "legacy-jad", "legacy-sol" and "legacy-flick", in that order.
std::vector<DrillScenarioDefinition> legacyScenarios();
std::vector<DrillScenarioActor> healerBlueprints(const DrillScenarioDefinition& scenario);

// The state and rules a drill starts from, every number held in range.
InitialDrill makeInitialState(const DrillScenarioDefinition& scenario, std::int64_t hitpointsLevel,
                              std::int64_t prayerLevel, std::int64_t prayerBonus);

}  // namespace DrillScenarioCatalog

}  // namespace orvane
