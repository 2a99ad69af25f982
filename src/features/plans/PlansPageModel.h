#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "foundation/Instant.h"
#include "foundation/Signal.h"
#include "platform/OrvaneNotificationPermission.h"
#include "records/content/GameGrowthTime.h"
#include "records/routines/GameRoutineTemplate.h"
#include "records/routines/PlayerRoutine.h"
#include "records/routines/RoutineRunHistory.h"
#include "records/timers/GrowTimer.h"

namespace orvane {

class NotesModel;
class TemplateImportModel;

// What the Plans page, its timers panel and its sheets read of the
// application model and call on it. Everything lives on the main thread; the
// operations start their work and return at once, and the page changes only
// when the model publishes again.
class PlansPageModel {
public:
    virtual ~PlansPageModel() = default;

    virtual const std::vector<PlayerRoutine>& routines() const = 0;
    virtual const std::map<std::string, std::vector<RoutineRunHistory>>& routineHistory() const = 0;
    virtual const std::vector<GameRoutineTemplate>& routineTemplates() const = 0;
    virtual const std::vector<GameGrowthTime>& growthTimes() const = 0;
    virtual const std::vector<GrowTimer>& growTimers() const = 0;
    virtual const std::set<std::string>& resetNotificationRoutineIDs() const = 0;
    virtual OrvaneNotificationPermission notificationPermission() const = 0;
    virtual std::optional<std::string> companionIssue() const = 0;
    virtual std::optional<std::string> activeProfileID() const = 0;
    virtual Instant now() const = 0;

    virtual void toggleRoutineStep(const std::string& routineID, const std::string& stepID) = 0;
    virtual void startTimer(const PlayerRoutine& routine) = 0;
    virtual void setResetNotification(const PlayerRoutine& routine, bool enabled) = 0;
    virtual void addRoutine(PlayerRoutine routine) = 0;
    virtual void addRoutine(const GameRoutineTemplate& routineTemplate) = 0;
    virtual void replaceRoutine(PlayerRoutine routine) = 0;
    virtual void deleteRoutine(const std::string& id) = 0;
    virtual void addGrowTimer(const std::string& label, std::int64_t minutes, const std::string& kind) = 0;
    virtual void dismissGrowTimer(const std::string& id) = 0;

    // The page's notes section and routine import control.
    virtual NotesModel& notesModel() = 0;
    virtual TemplateImportModel& templateImportModel() = 0;

    // Emitted whenever anything the page shows may have changed.
    virtual Signal<>& changed() = 0;
};

}  // namespace orvane
