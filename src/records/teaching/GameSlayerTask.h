/*
 * Value record that gathers a slayer task with its masters, its scores and the reasons for them;
 * equality goes down into these parts, and the order of the masters counts.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records/teaching/GameSlayerTaskBecause.h"
#include "records/teaching/GameSlayerTaskMaster.h"
#include "records/teaching/GameSlayerTaskScores.h"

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

    bool operator==(const GameSlayerTask&) const = default;
};

}  // namespace orvane
