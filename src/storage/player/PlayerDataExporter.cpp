#include "storage/player/PlayerDataExporter.h"

#include "foundation/Json.h"
#include "records/export/PlayerDataExportFileName.h"
#include "storage/player/PlayerDataExportCoding.h"

namespace orvane {

std::string PlayerDataExporter::encode(const PlayerDataExportEnvelope& envelope) {
    // Keys are kept sorted by the Json type; invalid UTF-8 in stored text is
    // replaced rather than failing the whole export.
    return PlayerDataExportCoding::toJson(envelope).dump(2, ' ', false, Json::error_handler_t::replace);
}

std::string PlayerDataExporter::fileName(Instant exportedAt) { return playerDataExportFileName(exportedAt); }

}  // namespace orvane
