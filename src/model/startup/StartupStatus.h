#pragma once

#include <optional>
#include <vector>

#include "features/settings/DiagnosticsSnapshot.h"
#include "foundation/Instant.h"
#include "foundation/Published.h"
#include "storage/player/PlayerDatabaseWarning.h"

namespace orvane {

// What start-up reports besides the launch issue: whether it runs, the
// store's warnings, the newest backup and the diagnostics snapshot.
struct StartupStatus {
    Published<bool> isBootstrapping{false};
    Published<std::vector<PlayerDatabaseWarning>> startupWarnings;
    Published<std::optional<Instant>> lastBackupDate;
    Published<DiagnosticsSnapshot> diagnosticsSnapshot;
};

}  // namespace orvane
