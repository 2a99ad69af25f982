#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "records/facts/FactObservation.h"

namespace orvane {

// Folds fact observations (in the store's order: entity key, then time,
// then id) into the lookup maps the screens read. A value that is not a
// whole integer (see StrictInteger; a quoted number is not one) is skipped.
class FactMapFolding {
public:
    // Item key → whether its latest observation is exactly "true".
    static std::map<std::string, bool> collectionLog(const std::vector<FactObservation>& logged);
    // Skill → its newest base level.
    static std::map<std::string, std::int64_t> levels(const std::vector<FactObservation>& levels);
    // Skill → its newest boosted level, kept only above the skill's latest
    // base level, or from 1 up when the skill has no base level.
    static std::map<std::string, std::int64_t> boostedLevels(const std::vector<FactObservation>& levels,
                                                             const std::vector<FactObservation>& boostedLevels);

    FactMapFolding() = delete;
};

}  // namespace orvane
