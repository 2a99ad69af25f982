#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "records/facts/FactSource.h"
#include "records/mistakes/MistakeKindConstant.h"
#include "records/mistakes/MistakeSourceGrade.h"

namespace orvane {

// One kind of mistake the detectors judge; identified by its id.
struct MistakeKindDef {
    std::string id;
    std::string name;
    std::string description;
    std::int64_t detectorVersion = 0;
    MistakeSourceGrade sourceGrade = MistakeSourceGrade::synced;
    std::optional<std::string> inferenceAssumption;
    std::map<std::string, MistakeKindConstant> constants;
    std::vector<std::string> targetedDrillSlugs;

    // The named constant's value, or nothing when the kind has none of that name.
    std::optional<double> constant(const std::string& constantName) const;
    // The named constant truncated toward zero, or nothing when it is missing,
    // not finite or outside the signed 64-bit range.
    std::optional<std::int64_t> wholeConstant(const std::string& constantName) const;
    // The named constant as it is, or nothing when it is missing, not finite
    // or outside the signed 64-bit range.
    std::optional<double> usableConstant(const std::string& constantName) const;
    // wholeConstant, or the default when it gives nothing.
    std::int64_t intConstant(const std::string& constantName, std::int64_t fallback) const;
    // synced or inferred, as the badge of a fact source shows it.
    FactSource factSource() const;

    bool operator==(const MistakeKindDef&) const = default;
};

}  // namespace orvane
