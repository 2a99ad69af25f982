#pragma once

#include <map>
#include <string>
#include <vector>

#include "sim/DrillScenarioActor.h"

namespace orvane {

// Which models a drill's arena loads before it is shown, and which failures
// the screen's note names.
class DrillArenaPreparation {
public:
    // The actors' models (kinds without one add nothing), the player's base,
    // the avatar's gear and the projectiles; each name once, first place kept.
    static std::vector<std::string> modelNames(const std::vector<DrillScenarioActor>& actors,
                                               const std::map<std::string, std::string>& modelNameByKind,
                                               std::string_view playerModel,
                                               const std::vector<std::string>& gearModelNames,
                                               const std::vector<std::string>& projectileModels);
    // The failed names the note reports: gear is left out, since most items
    // have no model and the avatar simply goes without them.
    static std::vector<std::string> reportedFailures(const std::vector<std::string>& failedNames,
                                                     const std::vector<std::string>& gearModelNames,
                                                     const std::vector<std::string>& requiredNames);
};

}  // namespace orvane
