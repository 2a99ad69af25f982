#pragma once

#include <cstdint>
#include <string>

namespace orvane {

// A master that assigns a task, with the master's weight for it.
struct GameSlayerTaskMaster {
    std::string masterSlug;
    std::int64_t assignmentWeight = 0;

    bool operator==(const GameSlayerTaskMaster&) const = default;
};

}  // namespace orvane
