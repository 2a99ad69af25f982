#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvane {

// One named item of readiness evidence, scored 0 to 1.
struct AttemptReadinessComponent {
    std::string label;
    double score = 0;

    friend bool operator==(const AttemptReadinessComponent&, const AttemptReadinessComponent&) = default;
};

}  // namespace orvane
