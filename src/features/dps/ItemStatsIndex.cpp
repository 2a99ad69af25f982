/*
 * Serves one cached map by reference, rebuilt when the address or the revision of the source
 * differs.
 */
#include "features/dps/ItemStatsIndex.h"

namespace orvane {

const std::map<std::int64_t, GameItemStats>& ItemStatsIndex::over(const Published<std::vector<GameItemStats>>& stats) {
    if (source_ == &stats && revision_ == stats.revision()) {
        return byID_;
    }
    byID_.clear();
    for (const auto& entry : stats()) {
        // emplace keeps the first entry of a repeated id.
        byID_.emplace(entry.itemID, entry);
    }
    source_ = &stats;
    revision_ = stats.revision();
    return byID_;
}

}  // namespace orvane
