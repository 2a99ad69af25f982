/*
 * Picks one drill in steps: the preferred slug, then the first catalogue entry, then the first
 * legacy entry.
 */
#include "features/practice/ArenaHarnessScenario.h"

#include "features/practice/DrillScenarioCatalog.h"
#include "sim/DrillScenarioSetup.h"

namespace orvane {

DrillScenarioDefinition ArenaHarnessScenario::scenario() {
    // The null database leaves only the built-in drills and the bundled pack; the lookup tries the
    // built-in ones first.
    if (auto preferred = DrillScenarioCatalog::scenario(preferredSlug, nullptr)) {
        return std::move(*preferred);
    }
    // The slug lookup has already failed here, so choose only decides between the two lists.
    return choose(std::nullopt, DrillScenarioCatalog::all(nullptr), DrillScenarioCatalog::legacyScenarios());
}

DrillScenarioDefinition ArenaHarnessScenario::choose(std::optional<DrillScenarioDefinition> preferred,
                                                     const std::vector<DrillScenarioDefinition>& catalogue,
                                                     const std::vector<DrillScenarioDefinition>& legacy) {
    if (preferred) {
        return std::move(*preferred);
    }
    if (!catalogue.empty()) {
        return catalogue.front();
    }
    // The built-in list is never empty.
    return legacy.front();
}

}  // namespace orvane
