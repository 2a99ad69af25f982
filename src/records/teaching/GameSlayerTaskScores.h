#pragma once

#include <cstdint>

#include "foundation/JsonFwd.h"

namespace orvane {

// How well a slayer task serves each goal.
struct GameSlayerTaskScores {
    std::int64_t xp = 0;
    std::int64_t gp = 0;
    std::int64_t bossing = 0;
    std::int64_t afk = 0;

    // Every key is required; throws JsonDecodingError.
    static GameSlayerTaskScores fromJson(const Json& value);
    Json toJson() const;

    bool operator==(const GameSlayerTaskScores&) const = default;
};

}  // namespace orvane
