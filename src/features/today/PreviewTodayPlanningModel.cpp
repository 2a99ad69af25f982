/*
 * An in-memory planning model that answers plans through the real planner and records the writes
 * it receives, so a test can inspect the calls afterwards.
 */
#include "features/today/PreviewTodayPlanningModel.h"

#include "features/today/TonightSessionPlanner.h"

namespace orvane {

std::vector<TonightSuggestion> PreviewTodayPlanningModel::tonightSuggestions(std::int64_t minutes) const {
    // A copy, so asking for another length leaves planInput as it was set.
    TonightSessionInput input = planInput;
    input.durationMinutes = minutes;
    return TonightSessionPlanner::suggest(input);
}

Task<void> PreviewTodayPlanningModel::installCoreLoop() {
    ++installCalls;
    co_return;
}

Task<void> PreviewTodayPlanningModel::reorderPinnedNotes(std::set<std::size_t> offsets, std::size_t destination) {
    reorderCalls.emplace_back(std::move(offsets), destination);
    co_return;
}

Task<void> PreviewTodayPlanningModel::setNotePinnedToday(std::string id, bool pinned) {
    // The id is copied, not moved, because the loop below still compares against it.
    pinCalls.emplace_back(id, pinned);
    for (auto& note : noteList) {
        if (note.id == id) {
            note.isPinnedToday = pinned;
        }
    }
    changed_.emit();
    co_return;
}

}  // namespace orvane
