#pragma once

#include <filesystem>
#include <vector>

#include "records/content/AssumedUnlockEntry.h"

namespace orvane {

// The bundled "assumed-unlocks.json" resource: {"unlocks": [...]}.
struct AssumedUnlocksCatalog {
    std::vector<AssumedUnlockEntry> unlocks;

    // The bundled entries in file order; empty when the resource is missing,
    // unreadable or has any malformed entry. Read anew on every call.
    static std::vector<AssumedUnlockEntry> loadBundled();
    // The same rules for one file.
    static std::vector<AssumedUnlockEntry> load(const std::filesystem::path& file);

    bool operator==(const AssumedUnlocksCatalog&) const = default;
};

}  // namespace orvane
