#pragma once

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "features/today/TonightSuggestion.h"
#include "foundation/Signal.h"
#include "foundation/Task.h"
#include "records/goals/PlayerGoal.h"
#include "records/notes/PlayerNote.h"
#include "records/routines/PlayerRoutine.h"

namespace orvane {

// What tonight's plan, its sheet, the loop setup banner and the pinned notes
// need of the application model. Everything here lives on the main thread.
class TodayPlanningModel {
public:
    virtual ~TodayPlanningModel() = default;

    // A model filled with design-time samples instead of the stores.
    virtual bool usesPreviewFixtures() const = 0;
    // The tonight planner's answer for a window, computed afresh each call.
    virtual std::vector<TonightSuggestion> tonightSuggestions(std::int64_t minutes) const = 0;
    virtual std::vector<PlayerRoutine> routines() const = 0;
    virtual std::vector<PlayerGoal> goals() const = 0;
    virtual std::vector<PlayerNote> notes() const = 0;
    virtual std::vector<std::string> pinnedNotesOrder() const = 0;

    // Adds every core routine the loop setup banner names as missing.
    virtual Task<void> installCoreLoop() = 0;
    // Moves rows of the pinned list before the row at `destination`
    // (counted before the rows are taken out).
    virtual Task<void> reorderPinnedNotes(std::set<std::size_t> offsets, std::size_t destination) = 0;
    virtual Task<void> setNotePinnedToday(std::string id, bool pinned) = 0;

    // Emitted whenever anything above may read differently.
    virtual Signal<>& changed() = 0;
};

}  // namespace orvane
