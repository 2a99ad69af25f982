/*
 * Matches a new timeline against the one shown before, first by walking both in step and then, if
 * that breaks off, by looking ids up.
 */
#include "features/sessions/SessionTimelinePlaces.h"

#include <string_view>
#include <unordered_map>

namespace orvane {

std::vector<std::optional<std::size_t>> SessionTimelinePlaces::shownPlaces(
    const std::vector<SessionTimelineEntry>& shown, const std::vector<SessionTimelineEntry>& entries) {
    std::vector<std::optional<std::size_t>> places(entries.size());
    if (shown.empty()) {
        return places;
    }
    std::size_t first = 0;
    // Entries above the first shown one are new. With shown c, b, a and entries d, c, b, this
    // stops at 1 and the walk gives none, 0, 1.
    while (first < entries.size() && entries[first].id != shown.front().id) {
        ++first;
    }
    std::size_t next = first;
    std::size_t j = 0;
    for (; next < entries.size() && j < shown.size() && entries[next].id == shown[j].id; ++next, ++j) {
        places[next] = j;
    }
    // In order to the end of either list: the rest is new.
    if (first < entries.size() && (next == entries.size() || j == shown.size())) {
        return places;
    }
    // The keys are views of the ids in `shown`, which outlives this map.
    std::unordered_map<std::string_view, std::size_t> shownAt;
    shownAt.reserve(shown.size());
    for (std::size_t j = 0; j < shown.size(); ++j) {
        shownAt.emplace(shown[j].id, j);
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Places found by the walk are kept; only the gaps are looked up, and ids not shown before
        // stay empty.
        if (!places[i]) {
            if (const auto found = shownAt.find(entries[i].id); found != shownAt.end()) {
                places[i] = found->second;
            }
        }
    }
    return places;
}

}  // namespace orvane
