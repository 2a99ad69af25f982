/*
 * Serves the Plans page from the application model and its notifications model. Reads pass on the
 * current values, many of them by reference, and edits are started as detached tasks that return
 * nothing to the page. The outcome comes back the other way: an observed source changes, changed_
 * is emitted, and the page reads again.
 */
#include "model/shell/DevAppPlansPageModel.h"

#include "model/DevAppModel.h"

namespace orvane {

// The embedded notes and template models are built on the same application model, so they show the
// same data as the page.
DevAppPlansPageModel::DevAppPlansPageModel(DevAppModel& model) : model_(model), notes_(model), templates_(model) {
    const auto forward = [this](const auto&) { changed_.emit(); };
    connections_.push_back(model_.routines.observe(forward));
    connections_.push_back(model_.routineHistory.observe(forward));
    connections_.push_back(model_.routineTemplates.observe(forward));
    connections_.push_back(model_.growthTimes.observe(forward));
    connections_.push_back(model_.growTimers.observe(forward));
    // These two sources belong to the notifications model, yet they feed the same signal as the
    // routine lists.
    connections_.push_back(model_.notifications().resetNotificationRoutineIDs.observe(forward));
    connections_.push_back(model_.notifications().notificationPermission.observe(forward));
    // Has to be observed, because a failed edit has no other way to reach the page.
    connections_.push_back(model_.companionIssue.observe(forward));
    connections_.push_back(model_.profiles.observe(forward));
}

// Refers to the list held by the model, so a caller that needs it unchanged across an edit should
// copy it.
const std::vector<PlayerRoutine>& DevAppPlansPageModel::routines() const { return model_.routines(); }

const std::map<std::string, std::vector<RoutineRunHistory>>& DevAppPlansPageModel::routineHistory() const {
    return model_.routineHistory();
}

const std::vector<GameRoutineTemplate>& DevAppPlansPageModel::routineTemplates() const {
    return model_.routineTemplates();
}

const std::vector<GameGrowthTime>& DevAppPlansPageModel::growthTimes() const { return model_.growthTimes(); }

const std::vector<GrowTimer>& DevAppPlansPageModel::growTimers() const { return model_.growTimers(); }

const std::set<std::string>& DevAppPlansPageModel::resetNotificationRoutineIDs() const {
    return model_.notifications().resetNotificationRoutineIDs();
}

OrvaneNotificationPermission DevAppPlansPageModel::notificationPermission() const {
    return model_.notifications().notificationPermission();
}

std::optional<std::string> DevAppPlansPageModel::companionIssue() const { return model_.companionIssue(); }

std::optional<std::string> DevAppPlansPageModel::activeProfileID() const { return model_.activeProfileID(); }

Instant DevAppPlansPageModel::now() const { return model_.now(); }

void DevAppPlansPageModel::toggleRoutineStep(const std::string& routineID, const std::string& stepID) {
    // The page does not wait for the step to be stored, so it should draw the new state when
    // changed_ fires and not when this call returns.
    startDetached(model_.toggleRoutineStep(routineID, stepID));
}

void DevAppPlansPageModel::startTimer(const PlayerRoutine& routine) { startDetached(model_.startTimer(routine)); }

void DevAppPlansPageModel::setResetNotification(const PlayerRoutine& routine, bool enabled) {
    startDetached(model_.setResetNotification(routine, enabled));
}

void DevAppPlansPageModel::addRoutine(PlayerRoutine routine) {
    // The answer (stored or not) reaches the page through the model's issue text.
    startDetached([](DevAppModel& model, PlayerRoutine added) -> Task<void> {
        // The lambda captures nothing and takes the model and routine as parameters. A coroutine
        // keeps its parameters in its frame, while captures would live in the lambda object, which
        // is gone once this statement ends.
        auto add = model.addRoutine(std::move(added));
        // The answer is dropped here, which turns the operation into the Task<void> that is
        // started detached.
        co_await add;
    }(model_, std::move(routine)));
}

void DevAppPlansPageModel::addRoutine(const GameRoutineTemplate& routineTemplate) {
    // Unlike the overload above, this one hands the model's task straight to startDetached.
    startDetached(model_.addRoutine(routineTemplate));
}

void DevAppPlansPageModel::replaceRoutine(PlayerRoutine routine) {
    startDetached(model_.replaceRoutine(std::move(routine)));
}

void DevAppPlansPageModel::deleteRoutine(const std::string& id) { startDetached(model_.deleteRoutine(id)); }

void DevAppPlansPageModel::addGrowTimer(const std::string& label, std::int64_t minutes, const std::string& kind) {
    startDetached(model_.addGrowTimer(label, minutes, kind));
}

void DevAppPlansPageModel::dismissGrowTimer(const std::string& id) { startDetached(model_.dismissGrowTimer(id)); }

}  // namespace orvane
