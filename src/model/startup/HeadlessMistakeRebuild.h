#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "foundation/BundledResources.h"

namespace orvane {

// The window-less mistake check: opens the shipped content pack and the
// player store of an existing data folder, re-derives the stored mistake
// events with the shipped detectors and kinds, and prints what it stored.
class HeadlessMistakeRebuild {
public:
    // Exit code: 0 after a rebuild; 1 with a message on `err` when the folder
    // is missing, holds no player store of this application, the profile is
    // unknown, no mistake kinds are shipped or a store fails.
    // The kinds come from the game.db among `resources`.
    static int run(const std::filesystem::path& dataDirectory, const std::optional<std::string>& profileID,
                   const BundledResources& resources, std::ostream& out, std::ostream& err);

    // Why the folder cannot be rebuilt (missing, or no player store of this
    // application in it); none when it can. Reads nothing but the store's
    // migration list and creates nothing.
    static std::optional<std::string> folderProblem(const std::filesystem::path& dataDirectory);

    HeadlessMistakeRebuild() = delete;
};

}  // namespace orvane
