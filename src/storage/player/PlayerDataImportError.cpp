/*
 * Builds the import error: the factory puts the rejected version into both the readable message
 * and the stored field, so version 3 gives "Unsupported export format version 3. …".
 */
#include "storage/player/PlayerDataImportError.h"

#include <string>

namespace orvane {

PlayerDataImportError::PlayerDataImportError(Kind kind, std::int64_t version, const std::string& description)
    : std::runtime_error(description), kind_(kind), version_(version) {}

PlayerDataImportError PlayerDataImportError::unsupportedFormatVersion(std::int64_t version) {
    return {Kind::unsupportedFormatVersion, version,
            "Unsupported export format version " + std::to_string(version) + ". Orvane RS only imports version 1."};
}

}  // namespace orvane
