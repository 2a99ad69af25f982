#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "features/practice/MechanicScene.h"

namespace orvane {

// All mechanic lessons of the bundled "mechanic-scenes.json", in file order.
// Reading is all or nothing: one bad scene empties the catalogue.
struct MechanicSceneCatalog {
    std::vector<MechanicScene> scenes;

    // Reads the bundled resource afresh on every call; never fails (a missing,
    // unreadable or undecodable file gives no scenes).
    static MechanicSceneCatalog loadBundled();
    // The same over a given file; none gives no scenes.
    static MechanicSceneCatalog load(const std::optional<std::filesystem::path>& file);
    // The same over the file's text.
    static MechanicSceneCatalog decode(std::string_view text);

    friend bool operator==(const MechanicSceneCatalog&, const MechanicSceneCatalog&) = default;
};

}  // namespace orvane
