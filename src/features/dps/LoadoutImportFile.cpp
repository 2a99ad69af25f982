#include "features/dps/LoadoutImportFile.h"

#include <exception>

#include "features/dps/LoadoutSharing.h"

namespace orvane::LoadoutImportFile {

Outcome decode(std::string_view bytes) {
    if (static_cast<std::int64_t>(bytes.size()) > maximumFileSize) {
        return std::string(tooLargeMessage);
    }
    try {
        return LoadoutSharing::decode(bytes);
    } catch (const std::exception& error) {
        return std::string(error.what());
    }
}

}  // namespace orvane::LoadoutImportFile
