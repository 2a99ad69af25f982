#pragma once

#include <utility>

#include "features/today/TodayPlanningModel.h"
#include "features/today/TonightSessionInput.h"

namespace orvane {

// Plain lists in memory, for the gallery and tests. Plans go through the
// real planner over `planInput` (its window is replaced by each ask); the
// writes are recorded, and unpinning also changes `noteList`.
class PreviewTodayPlanningModel final : public TodayPlanningModel {
public:
    bool previewFixtures = false;
    TonightSessionInput planInput;
    std::vector<PlayerRoutine> routineList;
    std::vector<PlayerGoal> goalList;
    std::vector<PlayerNote> noteList;
    std::vector<std::string> savedPinnedOrder;

    int installCalls = 0;
    std::vector<std::pair<std::set<std::size_t>, std::size_t>> reorderCalls;
    std::vector<std::pair<std::string, bool>> pinCalls;

    bool usesPreviewFixtures() const override { return previewFixtures; }
    std::vector<TonightSuggestion> tonightSuggestions(std::int64_t minutes) const override;
    std::vector<PlayerRoutine> routines() const override { return routineList; }
    std::vector<PlayerGoal> goals() const override { return goalList; }
    std::vector<PlayerNote> notes() const override { return noteList; }
    std::vector<std::string> pinnedNotesOrder() const override { return savedPinnedOrder; }
    Task<void> installCoreLoop() override;
    Task<void> reorderPinnedNotes(std::set<std::size_t> offsets, std::size_t destination) override;
    Task<void> setNotePinnedToday(std::string id, bool pinned) override;
    Signal<>& changed() override { return changed_; }

    void publish() { changed_.emit(); }

private:
    Signal<> changed_;
};

}  // namespace orvane
