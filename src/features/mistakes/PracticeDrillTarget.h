#pragma once

#include <optional>
#include <string>
#include <utility>

#include "sim/DrillScenarioDefinition.h"

namespace orvane {

// Where a weakness can be practised: a scenario to open, a drill not shipped
// yet, or nothing at all.
struct PracticeDrillTarget {
    enum class Kind { launch, comingSoon, unavailable };

    Kind kind = Kind::unavailable;
    std::optional<DrillScenarioDefinition> scenario;  // for launch
    std::string slug;                                 // for comingSoon: the kind's first drill

    static PracticeDrillTarget launch(DrillScenarioDefinition scenario) {
        return {Kind::launch, std::move(scenario), {}};
    }
    static PracticeDrillTarget comingSoon(std::string slug) {
        return {Kind::comingSoon, std::nullopt, std::move(slug)};
    }
    static PracticeDrillTarget unavailable() { return {}; }

    bool operator==(const PracticeDrillTarget&) const = default;
};

}  // namespace orvane
