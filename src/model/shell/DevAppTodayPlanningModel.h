/*
 * Declares the planning adapter, which refers to the application model without owning it, so the
 * model must live longer. Getters return copies, which stay valid when the model changes later.
 */
#pragma once

#include <vector>

#include "features/today/TodayPlanningModel.h"

namespace orvane {

class DevAppModel;

// Tonight's plan, the loop setup banner and the pinned notes over the
// application model.
class DevAppTodayPlanningModel final : public TodayPlanningModel {
public:
    explicit DevAppTodayPlanningModel(DevAppModel& model);

    bool usesPreviewFixtures() const override;
    std::vector<TonightSuggestion> tonightSuggestions(std::int64_t minutes) const override;
    std::vector<PlayerRoutine> routines() const override;
    std::vector<PlayerGoal> goals() const override;
    std::vector<PlayerNote> notes() const override;
    std::vector<std::string> pinnedNotesOrder() const override;
    Task<void> installCoreLoop() override;
    Task<void> reorderPinnedNotes(std::set<std::size_t> offsets, std::size_t destination) override;
    Task<void> setNotePinnedToday(std::string id, bool pinned) override;
    Signal<>& changed() override { return changed_; }

private:
    DevAppModel& model_;
    Signal<> changed_;
    // Last member, so it is destroyed before `changed_`, the signal its observers emit into.
    std::vector<SignalConnection> connections_;
};

}  // namespace orvane
