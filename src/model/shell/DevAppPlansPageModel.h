/*
 * Declares the Plans page's adapter, which combines routines, grow timers, notification state and
 * two embedded models behind one interface. List getters return references into the application
 * model, while the small values are returned as copies. The editing methods return void, so the
 * page follows their effect through changed().
 */
#pragma once

#include <vector>

#include "features/plans/PlansPageModel.h"
#include "model/shell/DevAppNotesModel.h"
#include "model/shell/DevAppTemplateImportModel.h"

namespace orvane {

class DevAppModel;

// The Plans page's view of the application model.
class DevAppPlansPageModel final : public PlansPageModel {
public:
    explicit DevAppPlansPageModel(DevAppModel& model);

    // Valid only as long as the model keeps this list in place; read it again after changed()
    // fires.
    const std::vector<PlayerRoutine>& routines() const override;
    const std::map<std::string, std::vector<RoutineRunHistory>>& routineHistory() const override;
    const std::vector<GameRoutineTemplate>& routineTemplates() const override;
    const std::vector<GameGrowthTime>& growthTimes() const override;
    const std::vector<GrowTimer>& growTimers() const override;
    const std::set<std::string>& resetNotificationRoutineIDs() const override;
    OrvaneNotificationPermission notificationPermission() const override;
    std::optional<std::string> companionIssue() const override;
    std::optional<std::string> activeProfileID() const override;
    Instant now() const override;

    void toggleRoutineStep(const std::string& routineID, const std::string& stepID) override;
    void startTimer(const PlayerRoutine& routine) override;
    void setResetNotification(const PlayerRoutine& routine, bool enabled) override;
    void addRoutine(PlayerRoutine routine) override;
    // Takes a template where the overload above takes a finished routine; the argument type alone
    // decides which one runs.
    void addRoutine(const GameRoutineTemplate& routineTemplate) override;
    void replaceRoutine(PlayerRoutine routine) override;
    void deleteRoutine(const std::string& id) override;
    void addGrowTimer(const std::string& label, std::int64_t minutes, const std::string& kind) override;
    void dismissGrowTimer(const std::string& id) override;

    NotesModel& notesModel() override { return notes_; }
    TemplateImportModel& templateImportModel() override { return templates_; }
    Signal<>& changed() override { return changed_; }

private:
    // Must outlive this object and the two embedded models, which are built on it as well.
    DevAppModel& model_;
    DevAppNotesModel notes_;
    DevAppTemplateImportModel templates_;
    Signal<> changed_;
    // Last member, so first destroyed: the handlers emit changed_, which has to exist for as long
    // as they are connected.
    std::vector<SignalConnection> connections_;
};

}  // namespace orvane
