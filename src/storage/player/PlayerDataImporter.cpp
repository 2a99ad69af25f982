/*
 * Turns export text into an envelope in two steps, decoding the shape first and checking the
 * format version second.
 */
#include "storage/player/PlayerDataImporter.h"

#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"
#include "storage/player/PlayerDataExportCoding.h"
#include "storage/player/PlayerDataImportError.h"

namespace orvane {

PlayerDataExportEnvelope PlayerDataImporter::decode(std::string_view bytes) {
    auto envelope = PlayerDataExportCoding::envelope(json::parse(bytes));
    // Runs after decoding, so a version 2 document reaches this error only if its shape still
    // decodes; otherwise the decoding error comes first.
    if (envelope.formatVersion != PlayerDataExportEnvelope::currentFormatVersion) {
        throw PlayerDataImportError::unsupportedFormatVersion(envelope.formatVersion);
    }
    return envelope;
}

}  // namespace orvane
