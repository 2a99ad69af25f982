#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/Signal.h"
#include "foundation/Task.h"
#include "records/hiscores/HiscoreSnapshot.h"
#include "sim/SimResult.h"

namespace orvane {

class PracticeTrainersModel;
class TrainerResultStore;
class UserDefaults;

// What the practice hub page reads of the application model and asks of it.
// Main thread only.
class PracticeHubModel {
public:
    virtual ~PracticeHubModel() = default;

    // The one hub model.
    virtual PracticeTrainersModel& practice() = 0;
    // The active profile's stored practice results, newest first, and the
    // last failure to read or store them.
    virtual std::vector<SimResult> simResults() const = 0;
    virtual std::optional<std::string> simResultsIssue() const = 0;
    // The active profile's newest hiscores snapshot.
    virtual std::optional<HiscoreSnapshot> currentSnapshot() const = 0;
    virtual UserDefaults& userDefaults() = 0;
    // Where the classic trainers file their results.
    virtual TrainerResultStore& trainerResults() = 0;

    // Reloads `simResults` and `simResultsIssue`.
    virtual Task<void> loadSimResults() = 0;
    // The hub's weakness load with the model's store, active profile and kinds.
    virtual Task<void> loadWeaknessProfile() = 0;
    // Has every screen reading the model redraw.
    virtual void announceChange() = 0;
    // The model's change announcement.
    virtual Signal<>& changed() = 0;
};

}  // namespace orvane
