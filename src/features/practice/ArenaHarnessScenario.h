#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "sim/DrillScenarioDefinition.h"

namespace orvane {

// The one seeded drill the arena performance harness plays.
struct ArenaHarnessScenario {
    static constexpr const char* preferredSlug = "multi-jad-6";
    static constexpr std::uint64_t seed = 20260724;
    static constexpr std::int64_t hitpointsLevel = 99;
    static constexpr std::int64_t prayerLevel = 99;
    static constexpr std::int64_t prayerBonus = 0;

    // "multi-jad-6" from the catalogue without a content database, else its
    // first scenario, else the first built-in legacy one.
    static DrillScenarioDefinition scenario();
    static DrillScenarioDefinition choose(std::optional<DrillScenarioDefinition> preferred,
                                          const std::vector<DrillScenarioDefinition>& catalogue,
                                          const std::vector<DrillScenarioDefinition>& legacy);
};

}  // namespace orvane
