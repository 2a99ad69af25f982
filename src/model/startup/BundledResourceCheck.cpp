/*
 * Looks up a fixed list of bundled resources by name and reports which ones cannot be found; a
 * missing one is logged and counted, not treated as a failure.
 */
#include "model/startup/BundledResourceCheck.h"

#include <string>

#include "foundation/AppLog.h"
#include "foundation/ResourceLocator.h"

namespace orvane {

// Built once and shared. The views point at string literals, so they stay valid for the whole run.
const std::vector<std::string_view>& BundledResourceCheck::names() {
    static const std::vector<std::string_view> list{
        "game.db",          "assumed-unlocks.json",    "encounters.json", "mechanic-scenes.json",
        "trainer-parameters.json", "today-suggestions.json", "JadRuntime", "ArenaAssets",
        "artwork",          "sounds",
    };
    return list;
}

std::vector<BundledResourceCheck::Entry> BundledResourceCheck::locate() {
    std::vector<Entry> entries;
    for (const auto name : names()) {
        // Entries keep the order of `names()`, and an empty location marks a resource that was not
        // found.
        entries.push_back({name, ResourceLocator::find(name)});
    }
    return entries;
}

std::size_t BundledResourceCheck::logMissing() {
    std::size_t missing = 0;
    for (const auto& entry : locate()) {
        if (!entry.location) {
            ++missing;
            AppLog::warning("Resources", "Bundled resource missing: " + std::string(entry.name) +
                                             " (looked beside the executable and in ORVANE_RESOURCES)");
        }
    }
    return missing;
}

}  // namespace orvane
