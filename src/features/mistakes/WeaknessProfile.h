#pragma once

#include <optional>
#include <string>
#include <vector>

#include "features/mistakes/WeaknessInsufficientSample.h"
#include "features/mistakes/WeaknessRow.h"

namespace orvane {

// The ranked mistake kinds of one scope and those still gathering samples;
// computed on demand, never stored.
struct WeaknessProfile {
    std::optional<std::string> encounterSlug;
    std::vector<WeaknessRow> ranked;                             // worsening first, then by rate
    std::vector<WeaknessInsufficientSample> insufficientSample;  // by kind id

    static WeaknessProfile empty() { return {}; }

    friend bool operator==(const WeaknessProfile&, const WeaknessProfile&) = default;
};

}  // namespace orvane
