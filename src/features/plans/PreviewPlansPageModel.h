/*
 * Holds the state of a Plans page in public fields that the caller fills in directly, and hands
 * those same fields out through the read overrides. The lists are returned by reference, so an
 * edit shows up at the next read without a copy or a refresh step. A plain field cannot raise a
 * signal when it is assigned, so edits made by hand need a publish() after them. Requests arriving
 * through the operations are kept in their own lists, apart from the data the page reads.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "features/goals/PreviewTemplateImportModel.h"
#include "features/plans/PlansPageModel.h"
#include "features/sessions/PreviewNotesModel.h"

namespace orvane {

// The Plans page's model over plain lists, for previews, galleries, tests and
// benchmarks. The operations change the lists as the store would and record
// what was asked.
class PreviewPlansPageModel final : public PlansPageModel {
public:
    // Mirrors the parameters of addGrowTimer. The defaulted == compares all three fields, so two
    // requests that differ only in kind are not equal.
    struct TimerRequest {
        std::string label;
        std::int64_t minutes = 0;
        std::string kind;

        friend bool operator==(const TimerRequest&, const TimerRequest&) = default;
    };

    std::vector<PlayerRoutine> routineList;
    std::map<std::string, std::vector<RoutineRunHistory>> history;
    std::vector<GameRoutineTemplate> templates;
    std::vector<GameGrowthTime> growthTimeList;
    std::vector<GrowTimer> timers;
    std::set<std::string> resetIDs;
    // With allowed, permissionNoteFor yields no note; set denied or notRequested to see the other
    // card states.
    OrvaneNotificationPermission permission = OrvaneNotificationPermission::allowed;
    std::optional<std::string> issue;
    std::optional<std::string> profileID;
    // A clock that stands still: now() repeats this value until another is assigned, so countdowns
    // and streaks worked out from it can be repeated exactly.
    Instant clockNow{};
    // Owned by value, as is imports, so the references from notesModel() and templateImportModel()
    // last only as long as this object.
    PreviewNotesModel notes;
    PreviewTemplateImportModel imports;

    // What was asked, in order.
    std::vector<std::pair<std::string, std::string>> toggles;
    std::vector<std::string> startedTimersFor;
    std::vector<std::pair<std::string, bool>> resetSwitches;
    std::vector<std::string> addedTemplates;
    std::vector<PlayerRoutine> replaced;
    std::vector<std::string> deleted;
    std::vector<TimerRequest> timerRequests;
    std::vector<std::string> dismissed;

    PreviewPlansPageModel();

    // Changing the list can invalidate references to its elements, so look a routine up again
    // after an operation.
    const std::vector<PlayerRoutine>& routines() const override { return routineList; }
    const std::map<std::string, std::vector<RoutineRunHistory>>& routineHistory() const override { return history; }
    const std::vector<GameRoutineTemplate>& routineTemplates() const override { return templates; }
    const std::vector<GameGrowthTime>& growthTimes() const override { return growthTimeList; }
    const std::vector<GrowTimer>& growTimers() const override { return timers; }
    const std::set<std::string>& resetNotificationRoutineIDs() const override { return resetIDs; }
    OrvaneNotificationPermission notificationPermission() const override { return permission; }
    std::optional<std::string> companionIssue() const override { return issue; }
    std::optional<std::string> activeProfileID() const override { return profileID; }
    Instant now() const override { return clockNow; }

    void toggleRoutineStep(const std::string& routineID, const std::string& stepID) override;
    void startTimer(const PlayerRoutine& routine) override;
    void setResetNotification(const PlayerRoutine& routine, bool enabled) override;
    void addRoutine(PlayerRoutine routine) override;
    void addRoutine(const GameRoutineTemplate& routineTemplate) override;
    void replaceRoutine(PlayerRoutine routine) override;
    void deleteRoutine(const std::string& id) override;
    void addGrowTimer(const std::string& label, std::int64_t minutes, const std::string& kind) override;
    void dismissGrowTimer(const std::string& id) override;

    NotesModel& notesModel() override { return notes; }
    TemplateImportModel& templateImportModel() override { return imports; }
    Signal<>& changed() override { return changed_; }

    // Tells the page (and its notes and import control) that the lists were changed by hand.
    void publish();

private:
    Signal<> changed_;
};

}  // namespace orvane
