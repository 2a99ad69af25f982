#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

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

    bool operator==(const MistakeKindDef&) const = default;
};

}  // namespace orvane
