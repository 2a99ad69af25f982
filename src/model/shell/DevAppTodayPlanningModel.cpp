/*
 * Serves the planning part of the Today page from the application model. Changes to six of the
 * model's values are folded into one signal, and the getters then return fresh copies. Most
 * commands go straight to the model; installing the core loop has a second step of its own, which
 * adds the weekly routine when the model's own call has left it out.
 */
#include "model/shell/DevAppTodayPlanningModel.h"

#include <algorithm>
#include <optional>

#include "features/today/LoopSetupBannerContent.h"
#include "model/DevAppModel.h"

namespace orvane {

DevAppTodayPlanningModel::DevAppTodayPlanningModel(DevAppModel& model) : model_(model) {
    // One lambda serves observables of different types, since it ignores the value and only
    // reports that something changed.
    const auto forward = [this](const auto&) { changed_.emit(); };
    connections_.push_back(model_.routines.observe(forward));
    connections_.push_back(model_.goals.observe(forward));
    connections_.push_back(model_.routineTemplates.observe(forward));
    connections_.push_back(model_.audit().latestAuditReport.observe(forward));
    connections_.push_back(model_.notes.observe(forward));
    connections_.push_back(model_.pinnedNotesOrder.observe(forward));
}

bool DevAppTodayPlanningModel::usesPreviewFixtures() const { return model_.usesPreviewFixtures(); }

std::vector<TonightSuggestion> DevAppTodayPlanningModel::tonightSuggestions(std::int64_t minutes) const {
    return model_.tonightSuggestions(minutes);
}

std::vector<PlayerRoutine> DevAppTodayPlanningModel::routines() const { return model_.routines(); }

std::vector<PlayerGoal> DevAppTodayPlanningModel::goals() const { return model_.goals(); }

std::vector<PlayerNote> DevAppTodayPlanningModel::notes() const { return model_.notes(); }

std::vector<std::string> DevAppTodayPlanningModel::pinnedNotesOrder() const { return model_.pinnedNotesOrder(); }

Task<void> DevAppTodayPlanningModel::installCoreLoop() {
    co_await model_.addCoreLoopRoutines();
    // The model brings the weekly Tears of Guthix only along with a new
    // dailies routine; the banner names it too, so a profile that already
    // has the dailies gets it here instead of a button that does nothing.
    constexpr std::string_view weekly = "tears-of-guthix";
    // Computed after the first await, so routines that call has just added count as present and
    // the weekly one is not added twice.
    const auto missing = LoopSetupBannerContent::missingCoreRoutines(model_.routines());
    if (std::find(missing.begin(), missing.end(), weekly) == missing.end()) {
        co_return;
    }
    const auto& templates = model_.routineTemplates();
    const auto found = std::find_if(templates.begin(), templates.end(),
                                    [weekly](const GameRoutineTemplate& t) { return t.slug == weekly; });
    // Without a template of that slug there is nothing to build the routine from, and the method
    // ends without an error.
    if (found == templates.end()) {
        co_return;
    }
    // Copied out because `found` points into the model's list, which could change while the
    // coroutine is suspended. The copy belongs to this frame.
    GameRoutineTemplate routineTemplate = *found;
    co_await model_.addRoutine(std::move(routineTemplate));
}

Task<void> DevAppTodayPlanningModel::reorderPinnedNotes(std::set<std::size_t> offsets, std::size_t destination) {
    return model_.reorderPinnedNotes(std::move(offsets), destination);
}

Task<void> DevAppTodayPlanningModel::setNotePinnedToday(std::string id, bool pinned) {
    return model_.setNotePinnedToday(std::move(id), pinned);
}

}  // namespace orvane
