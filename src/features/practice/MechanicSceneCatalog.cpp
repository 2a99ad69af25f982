/*
 * Turns a JSON resource into a list of lessons, going from locating the file to reading its bytes
 * to decoding the text. Each stage hands over to the next, and a failure at any of them ends in an
 * empty catalogue instead of an exception.
 */
#include "features/practice/MechanicSceneCatalog.h"

#include <exception>
#include <fstream>
#include <sstream>

#include "features/practice/MechanicSceneCoding.h"
#include "foundation/AppLog.h"
#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"
#include "foundation/ResourceLocator.h"

namespace orvane {

MechanicSceneCatalog MechanicSceneCatalog::loadBundled() { return load(ResourceLocator::find("mechanic-scenes.json")); }

MechanicSceneCatalog MechanicSceneCatalog::load(const std::optional<std::filesystem::path>& file) {
    // A file that is absent or can't be opened gives an empty result without a log entry; only
    // decoding problems are logged.
    if (!file) {
        return {};
    }
    std::ifstream stream(*file, std::ios::binary);
    if (!stream) {
        return {};
    }
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    if (stream.bad()) {
        return {};
    }
    return decode(bytes.str());
}

MechanicSceneCatalog MechanicSceneCatalog::decode(std::string_view text) {
    try {
        const Json root = json::parse(text);
        // Filled inside the try block, so scenes decoded before a bad one are discarded with it.
        MechanicSceneCatalog catalog;
        for (const Json& scene :
             json::requireArray(json::requireMember(json::requireObject(root), "scenes"), "scenes")) {
            catalog.scenes.push_back(MechanicSceneCoding::decodeScene(scene));
        }
        return catalog;
    } catch (const std::exception& error) {
        // The lessons are optional content: a bad file means none, said in the log only.
        AppLog::warning("practice", std::string("The mechanic lessons could not be read: ") + error.what());
        return {};
    }
}

}  // namespace orvane
