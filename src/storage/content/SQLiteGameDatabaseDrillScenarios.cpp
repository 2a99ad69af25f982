// Drill scenarios of the practice simulation.
#include "storage/content/ContentQuery.h"
#include "storage/content/DrillScenarioRowDecoder.h"
#include "storage/content/SQLiteGameDatabase.h"

namespace orvane {

std::vector<DrillScenarioDefinition> SQLiteGameDatabase::fetchDrillScenarios() const {
    return pool_->read([](sqlite::Connection& db) -> std::vector<DrillScenarioDefinition> {
        // Checked first because SQLite rejects a SELECT on an unknown table when it is prepared; a
        // pack without this table gives an empty list.
        if (!content::tableExists(db, "drill_scenario")) {
            return {};
        }
        // The decoder gets the row as its only input, so any column it reads by name has to be
        // listed in this SELECT.
        return content::mapRows(db,
                                "SELECT slug, title, category, arena_json, actors_json, player_json,\n"
                                "       rules_json, verification, provenance\n"
                                "FROM drill_scenario\nORDER BY slug COLLATE NOCASE",
                                DrillScenarioRowDecoder::decode);
    });
}

}  // namespace orvane
