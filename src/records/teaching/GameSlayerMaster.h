#pragma once

#include <string>

namespace orvane {

// One slayer master; identified by its slug.
struct GameSlayerMaster {
    std::string slug;
    std::string name;
    std::string requirement;
    std::string sourceURL;

    bool operator==(const GameSlayerMaster&) const = default;
};

}  // namespace orvane
