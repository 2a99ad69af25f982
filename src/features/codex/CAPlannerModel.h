#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "features/codex/CACompletedFilter.h"
#include "foundation/Published.h"
#include "records/codex/CombatAchievementTier.h"
#include "records/content/GameSearchResult.h"

namespace orvane {

// What the player chose on the planner: filters, the search text as typed
// and the task ids of the last search. The application model owns the one
// instance, so every place showing the planner shares it. Main thread only.
class CAPlannerModel {
public:
    CAPlannerModel() = default;
    CAPlannerModel(const CAPlannerModel&) = delete;
    CAPlannerModel& operator=(const CAPlannerModel&) = delete;

    const Published<std::optional<CombatAchievementTier>>& tierFilter() const { return tierFilter_; }
    const Published<std::optional<std::string>>& typeFilter() const { return typeFilter_; }
    const Published<std::optional<std::string>>& bossFilter() const { return bossFilter_; }
    const Published<CACompletedFilter>& completedFilter() const { return completedFilter_; }
    const Published<std::string>& searchText() const { return searchText_; }
    // None: no search in force; an empty set: a search that matched no task.
    const Published<std::optional<std::set<std::string>>>& ftsMatchedIDs() const { return ftsMatchedIDs_; }

    // An equal value is kept without notifying anybody.
    void setTierFilter(std::optional<CombatAchievementTier> value) { tierFilter_.setIfChanged(value); }
    void setTypeFilter(std::optional<std::string> value) { typeFilter_.setIfChanged(std::move(value)); }
    void setBossFilter(std::optional<std::string> value) { bossFilter_.setIfChanged(std::move(value)); }
    void setCompletedFilter(CACompletedFilter value) { completedFilter_.setIfChanged(value); }
    // Stored untrimmed; the matches stay until the next `applySearchResults`.
    void setSearchText(std::string value) { searchText_.setIfChanged(std::move(value)); }

    // Reads the search text now: blank → no search; otherwise the keys of the
    // "ca_task" hits (an empty set when there are none).
    void applySearchResults(const std::vector<GameSearchResult>& results);

    // The connection handles of `observe` must not outlive the instance.
    template <typename Slot>
    [[nodiscard]] SignalConnection observeTierFilter(Slot slot) {
        return tierFilter_.observe(std::move(slot));
    }
    template <typename Slot>
    [[nodiscard]] SignalConnection observeTypeFilter(Slot slot) {
        return typeFilter_.observe(std::move(slot));
    }
    template <typename Slot>
    [[nodiscard]] SignalConnection observeBossFilter(Slot slot) {
        return bossFilter_.observe(std::move(slot));
    }
    template <typename Slot>
    [[nodiscard]] SignalConnection observeCompletedFilter(Slot slot) {
        return completedFilter_.observe(std::move(slot));
    }
    template <typename Slot>
    [[nodiscard]] SignalConnection observeSearchText(Slot slot) {
        return searchText_.observe(std::move(slot));
    }
    template <typename Slot>
    [[nodiscard]] SignalConnection observeFtsMatchedIDs(Slot slot) {
        return ftsMatchedIDs_.observe(std::move(slot));
    }

private:
    Published<std::optional<CombatAchievementTier>> tierFilter_;
    Published<std::optional<std::string>> typeFilter_;
    Published<std::optional<std::string>> bossFilter_;
    Published<CACompletedFilter> completedFilter_{CACompletedFilter::all};
    Published<std::string> searchText_;
    Published<std::optional<std::set<std::string>>> ftsMatchedIDs_;
};

}  // namespace orvane
