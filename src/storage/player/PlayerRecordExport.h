#pragma once

#include <string>

#include "records/export/PlayerDataExportEnvelope.h"
#include "storage/sqlite/Connection.h"

namespace orvane {

// Gathers the player record export inside the caller's read transaction:
// every profile oldest first with all its snapshots, facts, goals, routines
// (with runs) and timers, and the whole settings map in each entry.
class PlayerRecordExport {
public:
    // Routines are read for the game day of `exportedAt`, whatever their cadence.
    static PlayerDataExportEnvelope read(sqlite::Connection& db, const std::string& appVersion, Instant exportedAt);
};

}  // namespace orvane
