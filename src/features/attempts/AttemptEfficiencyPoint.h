#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvane {

// One value per attempt: supplies per wave or prayer accuracy.
struct AttemptEfficiencyPoint {
    std::string id;  // the attempt id
    std::int64_t attemptNumber = 0;
    double value = 0;

    friend bool operator==(const AttemptEfficiencyPoint&, const AttemptEfficiencyPoint&) = default;
};

}  // namespace orvane
