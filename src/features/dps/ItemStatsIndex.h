#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "foundation/Published.h"
#include "records/dps/GameItemStats.h"

namespace orvane {

// The item stats keyed by id, built again only when a new list is
// published: a lane change reads a handful of ids out of thousands of stats
// several times over.
class ItemStatsIndex {
public:
    const std::map<std::int64_t, GameItemStats>& over(const Published<std::vector<GameItemStats>>& stats);

private:
    const Published<std::vector<GameItemStats>>* source_ = nullptr;
    std::uint64_t revision_ = 0;
    std::map<std::int64_t, GameItemStats> byID_;
};

}  // namespace orvane
