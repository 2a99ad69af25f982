#pragma once

#include <string>

#include "foundation/JsonFwd.h"

namespace orvane {

// The reason shown for a slayer task under each goal.
struct GameSlayerTaskBecause {
    std::string xp;
    std::string gp;
    std::string bossing;
    std::string afk;

    // Every key is required; throws JsonDecodingError.
    static GameSlayerTaskBecause fromJson(const Json& value);
    Json toJson() const;

    bool operator==(const GameSlayerTaskBecause&) const = default;
};

}  // namespace orvane
