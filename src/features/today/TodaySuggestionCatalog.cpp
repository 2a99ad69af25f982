/*
 * Loads the coach rules in a chain: bundled() caches the result of loadBundled(), which locates
 * the resource and passes it to load(), which reads the bytes and hands them to decode(). A file
 * that is not found, cannot be opened or does not decode ends as an empty catalogue, so callers
 * need no error path.
 */
#include "features/today/TodaySuggestionCatalog.h"

#include <fstream>
#include <sstream>

#include "foundation/AppLog.h"
#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"
#include "foundation/ResourceLocator.h"

namespace orvane {

// The first result is kept for the life of the process, even an empty one after a failed load, and
// the returned reference stays valid for as long.
const TodaySuggestionCatalog& TodaySuggestionCatalog::bundled() {
    // A function-local static: initialised exactly once, safely from any thread.
    static const TodaySuggestionCatalog catalog = loadBundled();
    return catalog;
}

TodaySuggestionCatalog TodaySuggestionCatalog::loadBundled() {
    const auto file = ResourceLocator::find(resourceName);
    return file ? load(*file) : TodaySuggestionCatalog{};
}

TodaySuggestionCatalog TodaySuggestionCatalog::load(const std::filesystem::path& file) {
    // Binary mode keeps the platform from translating line endings before parsing.
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        return {};
    }
    std::ostringstream contents;
    contents << stream.rdbuf();
    if (stream.bad()) {
        return {};
    }
    return decode(contents.str());
}

TodaySuggestionCatalog TodaySuggestionCatalog::decode(std::string_view text) {
    try {
        const Json document = json::parse(text);
        json::requireObject(document, "catalogue");
        const Json& rules = json::requireArray(json::requireMember(document, "rules"), "rules");
        // Filled inside the try block, so if the third rule throws, the two already decoded are
        // discarded with it.
        TodaySuggestionCatalog catalog;
        catalog.rules.reserve(rules.size());
        for (const auto& element : rules) {
            catalog.rules.push_back(element.get<TodaySuggestionRule>());
        }
        return catalog;
    } catch (const std::exception& error) {
        // The catalogue is shipped data: a broken file shows no coach card.
        AppLog::warning("Today", std::string("Coach suggestions unreadable: ") + error.what());
        return {};
    }
}

}  // namespace orvane
