#pragma once

#include <string_view>

#include "records/export/PlayerDataExportEnvelope.h"

namespace orvane {

// Reads a player record export document.
class PlayerDataImporter {
public:
    // Fails with JsonDecodingError for a document of the wrong shape, then with
    // PlayerDataImportError for any format version but 1.
    static PlayerDataExportEnvelope decode(std::string_view bytes);
};

}  // namespace orvane
