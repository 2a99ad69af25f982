#pragma once

#include "storage/sqlite/Connection.h"

// The later schema steps of player.db, each in the file of its version range;
// makeMigrator registers them in order after "v1" … "v10".
namespace orvane::PlayerDatabaseSupport::migrations {

void v11ConnectEventIdentity(sqlite::Connection& db);
void v12AttemptAnalysis(sqlite::Connection& db);
void v13SimResults(sqlite::Connection& db);
void v14SimResultV2(sqlite::Connection& db);
void v15DpsLoadout(sqlite::Connection& db);
void v16SessionLabel(sqlite::Connection& db);
void v17Inventory(sqlite::Connection& db);
void v18MistakeEvents(sqlite::Connection& db);
void v19IngestIndexes(sqlite::Connection& db);
void v20QuarantinedFactIndex(sqlite::Connection& db);
void v21HiscoreSnapshotIndex(sqlite::Connection& db);
void v22GoalMilestonePerGoalKey(sqlite::Connection& db);
void v23LootNpcIndex(sqlite::Connection& db);
void v24LootNpcValueIndex(sqlite::Connection& db);
void v25FactValuesIndex(sqlite::Connection& db);
void v26SessionEventCount(sqlite::Connection& db);
void v27EventDerivationPending(sqlite::Connection& db);
void v28FactIntegerValuesIndex(sqlite::Connection& db);

}  // namespace orvane::PlayerDatabaseSupport::migrations
