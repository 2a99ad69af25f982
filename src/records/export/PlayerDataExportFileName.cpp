/*
 * Names export files by game day, so two exports on one game day share a name.
 */
#include "records/export/PlayerDataExportFileName.h"

#include "foundation/GameDay.h"

namespace orvane {

std::string playerDataExportFileName(Instant exportedAt) {
    return "orvane-rs-export-" + GameDay::key(exportedAt) + ".json";
}

}  // namespace orvane
