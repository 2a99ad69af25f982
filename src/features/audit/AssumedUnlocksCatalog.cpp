/*
 * Reads a JSON file whole and decodes its unlock entries in order. The list is returned only after
 * the last entry has decoded, so one malformed entry yields an empty list instead of a partial
 * one.
 */
#include "features/audit/AssumedUnlocksCatalog.h"

#include <fstream>
#include <sstream>

#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"
#include "foundation/ResourceLocator.h"

namespace orvane {

std::vector<AssumedUnlockEntry> AssumedUnlocksCatalog::loadBundled() {
    const auto file = ResourceLocator::find("assumed-unlocks.json");
    return file ? load(*file) : std::vector<AssumedUnlockEntry>{};
}

std::vector<AssumedUnlockEntry> AssumedUnlocksCatalog::load(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        return {};
    }
    std::ostringstream text;
    text << stream.rdbuf();
    if (!stream.good() && !stream.eof()) {
        return {};
    }
    try {
        const Json document = json::parse(text.str());
        std::vector<AssumedUnlockEntry> entries;
        for (const Json& entry : json::requireArray(json::requireMember(document, "unlocks"), "unlocks")) {
            entries.push_back(AssumedUnlockEntry::fromJson(entry));
        }
        return entries;
    } catch (const JsonDecodingError&) {
        // Only decoding errors end here. Other exceptions, such as a failed allocation, still
        // reach the caller.
        return {};
    }
}

}  // namespace orvane
