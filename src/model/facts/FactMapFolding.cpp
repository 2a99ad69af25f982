/*
 * Reduces ordered fact observations to one value per key by letting each later usable observation
 * overwrite the earlier one. `boostedLevels` first runs `levels` to get the base it compares
 * against. The results depend on the input order, so callers must keep the store's.
 */
#include "model/facts/FactMapFolding.h"

#include <algorithm>

#include "foundation/StrictInteger.h"

namespace orvane {

std::map<std::string, bool> FactMapFolding::collectionLog(const std::vector<FactObservation>& logged) {
    std::map<std::string, bool> items;
    for (const auto& observation : logged) {
        items[observation.entityKey] = observation.valueJSON == "true";
    }
    return items;
}

std::map<std::string, std::int64_t> FactMapFolding::levels(const std::vector<FactObservation>& levels) {
    std::map<std::string, std::int64_t> newest;
    for (const auto& observation : levels) {
        // A value that does not parse leaves the skill's earlier level standing.
        if (const auto value = StrictInteger::parse(observation.valueJSON)) {
            newest[observation.entityKey] = *value;
        }
    }
    return newest;
}

std::map<std::string, std::int64_t> FactMapFolding::boostedLevels(const std::vector<FactObservation>& levels,
                                                                  const std::vector<FactObservation>& boostedLevels) {
    const auto base = FactMapFolding::levels(levels);
    std::map<std::string, std::int64_t> boosted;
    for (const auto& observation : boostedLevels) {
        const auto value = StrictInteger::parse(observation.valueJSON);
        // An unreadable reading neither sets nor ends a boost.
        if (!value) {
            continue;
        }
        const auto level = base.find(observation.entityKey);
        // With base 70, readings of 75 and then 70 store 75 and erase it again; without a base, 75
        // would be replaced by 70.
        const bool above = level != base.end() ? *value > level->second : *value >= 1;
        // The newest reading decides: one at or below the base means the boost wore off.
        if (above) {
            boosted[observation.entityKey] = *value;
        } else {
            boosted.erase(observation.entityKey);
        }
    }
    return boosted;
}

}  // namespace orvane
