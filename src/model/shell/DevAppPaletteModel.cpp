/*
 * Supplies the command palette with its searchable lists and carries out its commands on the
 * application model. A change to an observed list emits one signal, after which the palette takes
 * a new snapshot. Commands either set a published value at once or start a task and return without
 * waiting for it.
 */
#include "model/shell/DevAppPaletteModel.h"

#include "model/DevAppModel.h"

namespace orvane {

DevAppPaletteModel::DevAppPaletteModel(DevAppModel& model) : model_(model) {
    // One lambda serves lists of different element types because it ignores the value it is given.
    const auto forward = [this](const auto&) { sourcesChanged_.emit(); };
    connections_.push_back(model_.routines.observe(forward));
    connections_.push_back(model_.growthTimes.observe(forward));
    connections_.push_back(model_.quests.observe(forward));
    connections_.push_back(model_.goals.observe(forward));
    connections_.push_back(model_.notes.observe(forward));
    connections_.push_back(model_.items.observe(forward));
    connections_.push_back(model_.clueSteps.observe(forward));
    connections_.push_back(model_.guides.observe(forward));
    // The lists observed here are the same nine that paletteSnapshot copies; a list added to one
    // belongs in the other as well, or the palette would show old entries.
    connections_.push_back(model_.slayerTasks.observe(forward));
}

PaletteSnapshot DevAppPaletteModel::paletteSnapshot() const {
    // Designated initializers have to follow the order in which PaletteSnapshot declares its
    // fields. The content hits start empty because they depend on the typed text and come from
    // searchContent.
    return {.routines = model_.routines(),
            .growthTimes = model_.growthTimes(),
            .quests = model_.quests(),
            .goals = model_.goals(),
            .notes = model_.notes(),
            .items = model_.items(),
            .clueSteps = model_.clueSteps(),
            .guides = model_.guides(),
            .slayerTasks = model_.slayerTasks(),
            .contentHits = {}};
}

Task<std::vector<GameSearchResult>> DevAppPaletteModel::searchContent(std::string text, std::int64_t limit) {
    return model_.searchContent(std::move(text), limit);
}

void DevAppPaletteModel::setCommandPalettePresented(bool presented) { model_.isCommandPalettePresented.set(presented); }

void DevAppPaletteModel::setFocusedRoutineID(const std::string& routineID) { model_.focusedRoutineID.set(routineID); }

void DevAppPaletteModel::setRequestedCodexEntity(const GameSearchResult& entity) {
    model_.requestedCodexEntity.set(entity);
}

void DevAppPaletteModel::startGrowthTimer(const std::string& kind) { startDetached(model_.startGrowthTimer(kind)); }

void DevAppPaletteModel::toggleRoutineStep(const std::string& routineID, const std::string& stepID) {
    startDetached(model_.toggleRoutineStep(routineID, stepID));
}

void DevAppPaletteModel::runAccountAudit() {
    // Set before the audit is started, so the sheet is already requested while the audit runs.
    model_.audit().isAccountAuditSheetPresented.set(true);
    startDetached(model_.runAccountAudit());
}

void DevAppPaletteModel::createStandaloneNote(const std::string& body) {
    startDetached(model_.createStandaloneNote(body));
}

// Produces the whole export within the call, so the caller waits for it.
std::string DevAppPaletteModel::exportData(Instant now) { return model_.exportData(now); }

// Both functions are moved on and may run after this call has returned, so they must not refer to
// the caller's locals.
void DevAppPaletteModel::runInBackground(std::function<void()> work, std::function<void()> done) {
    model_.runInBackground(std::move(work), std::move(done));
}

// Returns a function instead of the text, so fetching the encoder and running it can happen at
// different times.
std::function<std::string(Instant)> DevAppPaletteModel::exportEncoder() { return model_.exportEncoder(); }

}  // namespace orvane
