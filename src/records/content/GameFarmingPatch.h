#pragma once

#include <string>

namespace orvane {

// One farming patch; identified by its slug.
struct GameFarmingPatch {
    std::string slug;
    std::string patchType;
    std::string locationName;
    std::string teleportNote;
    std::string unlockNote;
    bool isDiseaseFree = false;

    bool operator==(const GameFarmingPatch&) const = default;
};

}  // namespace orvane
