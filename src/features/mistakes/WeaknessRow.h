#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "features/mistakes/WeaknessMeasurement.h"
#include "features/mistakes/WeaknessTrend.h"
#include "features/mistakes/WeaknessWorld.h"
#include "records/mistakes/MistakeSourceGrade.h"

namespace orvane {

// One mistake kind with enough opportunities in one world to be ranked.
struct WeaknessRow {
    std::string kindID;
    std::string kindName;
    std::string description;
    std::optional<std::string> encounterSlug;  // absent: all encounters
    double rate = 0;
    std::int64_t numerator = 0;
    std::int64_t denominator = 0;
    WeaknessWorld primaryWorld = WeaknessWorld::realFight;
    MistakeSourceGrade primaryGrade = MistakeSourceGrade::synced;
    std::optional<std::string> inferenceAssumption;  // only for an inferred primary grade
    std::optional<WeaknessMeasurement> realFight;
    std::optional<WeaknessMeasurement> drill;
    std::optional<WeaknessTrend> trend;
    std::vector<std::string> targetedDrillSlugs;

    // The kind id, "@", and the scope's slug or "*".
    std::string id() const;

    friend bool operator==(const WeaknessRow&, const WeaknessRow&) = default;
};

}  // namespace orvane
