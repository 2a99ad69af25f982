/*
 * Keeps the Plans page's data in memory. Operations first record their arguments, then change the
 * lists, and emit changed_ last so that listeners read the finished state. startTimer() only
 * records the request. Both ways of adding a routine end in the overload that takes a
 * PlayerRoutine, and publish() passes the profile and clock on to the notes and import models.
 */
#include "features/plans/PreviewPlansPageModel.h"

#include <algorithm>
#include <chrono>

#include "foundation/GameDay.h"
#include "foundation/RandomUuid.h"

namespace orvane {

PreviewPlansPageModel::PreviewPlansPageModel() {
    // The sink captures this object's address, so it must not be called after the object is gone,
    // and a copied sink would still add to this one.
    imports.routineSink = [this](PlayerRoutine routine) { addRoutine(std::move(routine)); };
}

void PreviewPlansPageModel::toggleRoutineStep(const std::string& routineID, const std::string& stepID) {
    toggles.emplace_back(routineID, stepID);
    for (auto& routine : routineList) {
        if (routine.id != routineID) {
            continue;
        }
        for (auto& step : routine.steps) {
            if (step.id == stepID) {
                step.isDone = !step.isDone;
            }
        }
        // all_of is true for an empty range, so the extra test keeps a routine without steps from
        // counting as complete.
        routine.isCompleteForRun = !routine.steps.empty() && std::all_of(routine.steps.begin(), routine.steps.end(),
                                                                         [](const auto& step) { return step.isDone; });
    }
    changed_.emit();
}

void PreviewPlansPageModel::startTimer(const PlayerRoutine& routine) { startedTimersFor.push_back(routine.id); }

void PreviewPlansPageModel::setResetNotification(const PlayerRoutine& routine, bool enabled) {
    resetSwitches.emplace_back(routine.id, enabled);
    if (enabled) {
        resetIDs.insert(routine.id);
    } else {
        resetIDs.erase(routine.id);
    }
    changed_.emit();
}

void PreviewPlansPageModel::addRoutine(PlayerRoutine routine) {
    routineList.push_back(std::move(routine));
    changed_.emit();
}

void PreviewPlansPageModel::addRoutine(const GameRoutineTemplate& routineTemplate) {
    // Recorded before the profile check, so a request without a profile still leaves a trace,
    // though it adds no routine and emits nothing.
    addedTemplates.push_back(routineTemplate.slug);
    if (!profileID) {
        return;
    }
    PlayerRoutine routine;
    routine.id = randomUuidText();
    routine.profileID = *profileID;
    routine.title = routineTemplate.title;
    routine.emoji = routineTemplate.emoji;
    routine.cadence = routineTemplate.cadence;
    routine.weeklyResetDay = routineTemplate.weeklyResetDay;
    routine.templateSlug = routineTemplate.slug;
    routine.sort = static_cast<std::int64_t>(routineList.size());
    for (const auto& templateStep : routineTemplate.steps) {
        RoutineStep step;
        step.id = randomUuidText();
        step.title = templateStep.title;
        // The number of steps already added serves as the position: 0 for the first, 1 for the
        // second.
        step.sort = static_cast<std::int64_t>(routine.steps.size());
        routine.steps.push_back(std::move(step));
    }
    routine.currentRunKey = GameDay::key(clockNow);
    // This overload stores the routine and emits, so a second emit here would notify listeners
    // twice.
    addRoutine(std::move(routine));
}

void PreviewPlansPageModel::replaceRoutine(PlayerRoutine routine) {
    // Copied rather than moved, because the loop below still needs the routine's id and contents.
    // An unknown id changes no stored routine but is recorded and announced all the same.
    replaced.push_back(routine);
    for (auto& stored : routineList) {
        if (stored.id == routine.id) {
            stored = routine;
        }
    }
    changed_.emit();
}

void PreviewPlansPageModel::deleteRoutine(const std::string& id) {
    deleted.push_back(id);
    std::erase_if(routineList, [&](const PlayerRoutine& routine) { return routine.id == id; });
    changed_.emit();
}

void PreviewPlansPageModel::addGrowTimer(const std::string& label, std::int64_t minutes, const std::string& kind) {
    timerRequests.push_back({label, minutes, kind});
    if (!profileID) {
        return;
    }
    GrowTimer timer;
    timer.id = randomUuidText();
    timer.profileID = *profileID;
    timer.kind = kind;
    timer.label = label;
    timer.startedAt = clockNow;
    // Counted from the model's own clock value, so 90 minutes means an hour and a half after
    // clockNow, whatever the real time is.
    timer.readyAt = clockNow + std::chrono::minutes(minutes);
    timers.push_back(std::move(timer));
    // Earliest ready time first; timers ready at the same instant are ordered by id, which keeps
    // their order independent of insertion.
    std::stable_sort(timers.begin(), timers.end(), [](const GrowTimer& a, const GrowTimer& b) {
        return a.readyAt != b.readyAt ? a.readyAt < b.readyAt : a.id < b.id;
    });
    changed_.emit();
}

void PreviewPlansPageModel::dismissGrowTimer(const std::string& id) {
    dismissed.push_back(id);
    std::erase_if(timers, [&](const GrowTimer& timer) { return timer.id == id; });
    changed_.emit();
}

void PreviewPlansPageModel::publish() {
    // The profile and clock are handed over before the announcement, so whoever reacts to it finds
    // the new values in both models.
    notes.profileID = profileID;
    notes.clockNow = clockNow;
    imports.profileID = profileID;
    imports.clockNow = clockNow;
    imports.announceProfileChange();
    changed_.emit();
}

}  // namespace orvane
