/*
 * Filters the full stats fetches down to verified entries.
 */
#include "storage/content/GameDatabase.h"

#include <algorithm>

namespace orvane {

namespace {

// Takes the vector by value, so a freshly fetched result is filtered in place rather than copied.
template <typename T>
std::vector<T> withoutUnverified(std::vector<T> entries) {
    std::erase_if(entries, [](const T& entry) { return entry.unverified; });
    return entries;
}

}  // namespace

std::vector<GameItemStats> GameDatabase::fetchVerifiedItemStats() const { return withoutUnverified(fetchItemStats()); }

std::vector<GameMonsterStats> GameDatabase::fetchVerifiedMonsterStats() const {
    return withoutUnverified(fetchMonsterStats());
}

}  // namespace orvane
