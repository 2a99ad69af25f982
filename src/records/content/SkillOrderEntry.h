#pragma once

#include <cstdint>
#include <string>

namespace orvane {

// One skill in display order.
struct SkillOrderEntry {
    std::int64_t position = 0;
    std::string name;

    bool operator==(const SkillOrderEntry&) const = default;
};

}  // namespace orvane
