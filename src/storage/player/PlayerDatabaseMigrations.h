#pragma once

#include "storage/sqlite/Migrator.h"

namespace orvane::PlayerDatabaseSupport {

// The 18 ordered schema migrations of player.db ("v1" … "v18-mistake-events").
sqlite::Migrator makeMigrator();

}  // namespace orvane::PlayerDatabaseSupport
