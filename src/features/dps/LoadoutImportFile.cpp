#include "features/dps/LoadoutImportFile.h"

#include <exception>

#include "features/dps/LoadoutSharing.h"
#include "features/dps/LoadoutSharingError.h"
#include "foundation/AppLog.h"
#include "foundation/Json.h"
#include "foundation/JsonDecodingError.h"

namespace orvane::LoadoutImportFile {

Outcome decode(std::string_view bytes) {
    if (static_cast<std::int64_t>(bytes.size()) > maximumFileSize) {
        return std::string(tooLargeMessage);
    }
    // The reader's own texts ("[json.exception.parse_error.101] …", "\"kind\":
    // expected a string") mean nothing to a player: they go to the log, and
    // the player reads what is wrong with the file.
    try {
        return LoadoutSharing::decode(bytes);
    } catch (const LoadoutSharingError& error) {
        return std::string(error.what());
    } catch (const Json::exception& error) {
        AppLog::info("LoadoutImport", std::string("Unreadable loadout file: ") + error.what());
        return std::string(unreadableMessage);
    } catch (const JsonDecodingError& error) {
        AppLog::info("LoadoutImport", std::string("Incomplete loadout file: ") + error.what());
        return std::string(incompleteMessage);
    } catch (const std::exception& error) {
        AppLog::info("LoadoutImport", std::string("Loadout file refused: ") + error.what());
        return std::string(incompleteMessage);
    }
}

}  // namespace orvane::LoadoutImportFile
