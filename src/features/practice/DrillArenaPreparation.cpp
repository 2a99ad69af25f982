/*
 * Builds the list of models an arena has to load and later filters the names that failed to load.
 * Both methods work only on their arguments and keep no state. The gear list given to modelNames
 * is meant to be given to reportedFailures as well, since that is how a failed name is recognised
 * as gear.
 */
#include "features/practice/DrillArenaPreparation.h"

#include <algorithm>
#include <set>

namespace orvane {

std::vector<std::string> DrillArenaPreparation::modelNames(const std::vector<DrillScenarioActor>& actors,
                                                           const std::map<std::string, std::string>& modelNameByKind,
                                                           std::string_view playerModel,
                                                           const std::vector<std::string>& gearModelNames,
                                                           const std::vector<std::string>& projectileModels) {
    std::vector<std::string> names;
    std::set<std::string> seen;
    // The set decides whether a name is new and the vector keeps the order. Two actors of one
    // kind, or two kinds mapped to one model, therefore add a single entry.
    const auto add = [&](const std::string& name) {
        if (seen.insert(name).second) {
            names.push_back(name);
        }
    };
    for (const DrillScenarioActor& actor : actors) {
        const auto mapped = modelNameByKind.find(actor.kind);
        if (mapped != modelNameByKind.end()) {
            add(mapped->second);
        }
    }
    add(std::string(playerModel));
    for (const std::string& gear : gearModelNames) {
        add(gear);
    }
    for (const std::string& projectile : projectileModels) {
        add(projectile);
    }
    return names;
}

std::vector<std::string> DrillArenaPreparation::reportedFailures(const std::vector<std::string>& failedNames,
                                                                 const std::vector<std::string>& gearModelNames,
                                                                 const std::vector<std::string>& requiredNames) {
    std::vector<std::string> reported;
    for (const std::string& name : failedNames) {
        const bool required = std::find(requiredNames.begin(), requiredNames.end(), name) != requiredNames.end();
        const bool gear = std::find(gearModelNames.begin(), gearModelNames.end(), name) != gearModelNames.end();
        // Being required outweighs being gear. With failed names a, b and c, gear a and b, and b
        // required, the result is b and c: a is dropped as plain gear, and c is kept because it is
        // not gear.
        if (required || !gear) {
            reported.push_back(name);
        }
    }
    return reported;
}

}  // namespace orvane
