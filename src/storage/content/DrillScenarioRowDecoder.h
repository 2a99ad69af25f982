#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "sim/DrillScenarioDefinition.h"
#include "storage/content/ContentRow.h"

namespace orvane {

// Turns one drill_scenario row into a complete scenario: fills in what the
// JSON leaves out and keeps every number in range.
class DrillScenarioRowDecoder {
public:
    // Throws GameDatabaseError::invalidTeachingJSON naming "drill_scenario.<column>" and the slug.
    static DrillScenarioDefinition decode(const ContentRow& row);

    // The first sentence of the provenance, else its first 160 characters, else the title.
    static std::string summary(std::string_view title, const std::optional<std::string>& provenance);
    // The display label of an actor ("Jad 2", "H3", "Zuk", or the id itself).
    static std::string label(std::string_view id, std::string_view kind);
};

}  // namespace orvane
