/*
 * Plain record that owns its texts and masters and has no behaviour beyond comparison.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "features/teaching/GameSlayerTaskBecause.h"
#include "features/teaching/GameSlayerTaskMaster.h"
#include "features/teaching/GameSlayerTaskScores.h"

namespace orvane {

// One slayer task with the masters that assign it.
struct GameSlayerTask {
    std::string id;
    std::string name;
    std::int64_t slayerLevel = 0;
    std::string sourceURL;
    std::vector<GameSlayerTaskMaster> masters;
    GameSlayerTaskScores scores;
    GameSlayerTaskBecause because;

    // Compares field by field; the same masters in another order make two tasks unequal.
    bool operator==(const GameSlayerTask&) const = default;
};

}  // namespace orvane
