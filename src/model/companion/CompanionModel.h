#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Published.h"
#include "foundation/Task.h"
#include "model/content/ContentModel.h"
#include "model/context/ModelContext.h"
#include "model/profiles/ProfilesModel.h"
#include "records/goals/PlayerGoal.h"
#include "records/notes/PlayerNote.h"
#include "records/routines/PlayerRoutine.h"
#include "records/timers/GrowTimer.h"
#include "storage/player/IngestedEvent.h"

namespace orvane {

// The active profile's companion lists (goals, routines, timers, notes,
// events, sessions, loot, deaths, personal bests) and their reload steps.
class CompanionModel {
public:
    // The whole companion reload of a profile, run after each operation.
    using Reload = std::function<Task<void>(std::string profileID)>;

    CompanionModel(ModelContext& context, const ProfilesModel& profiles, const ContentModel& content, Reload reload)
        : context_(context), profiles_(profiles), content_(content), reload_(std::move(reload)) {}
    CompanionModel(const CompanionModel&) = delete;
    CompanionModel& operator=(const CompanionModel&) = delete;

    Published<std::vector<PlayerGoal>> goals;
    Published<std::vector<PlayerRoutine>> routines;
    Published<std::vector<GrowTimer>> growTimers;
    Published<std::vector<PlayerNote>> notes;
    Published<std::vector<std::string>> pinnedNotesOrder;
    Published<std::vector<RawPlayerEvent>> recentEvents;
    Published<std::vector<PlayerSessionSummary>> sessions;  // latest start first
    Published<std::vector<LootRecord>> loot;                // newest 300
    Published<std::vector<DeathRecord>> deaths;             // newest 300
    Published<std::vector<PersonalBestRecord>> personalBests;
    // Run history by routine id.
    Published<std::map<std::string, std::vector<RoutineRunHistory>>> routineHistory;

    // Reload steps. The nine lists are read in one worker hop, since the
    // store serves one call at a time, and published in order; the first
    // failing read ends with its text in `companionIssue` and false.
    Task<bool> reloadLists(std::string profileID);
    // The lists one stored event can change besides the newest events.
    struct EventTouches {
        bool sessions = false;
        bool loot = false;
        bool deaths = false;
        bool personalBests = false;
        // What the store returned for the profile's events, oldest first.
        std::vector<IngestedEvent> stored;
    };
    // After a post: the newest events of `profileID` (every player's without
    // one) and the touched lists of that profile, published unless a later
    // read already was; false after a failed read, its text in
    // `companionIssue`. Where the store said how the sessions changed, the
    // stored events are folded into the lists held, with no read (a new
    // best time reads the best times alone); otherwise the lists are read
    // in one worker hop.
    Task<bool> refreshAfterEvent(std::optional<std::string> profileID, EventTouches touches);

    // The saved pinned-note order reconciled with the pinned notes.
    Task<void> reloadPinnedNotesOrder(std::string profileID);
    // The run history of every routine; false after a failed read.
    Task<bool> reloadRoutineHistory();
    // Marks due timers as notified (the flag shows after the next reload);
    // false after a failed mark.
    Task<bool> markDueGrowTimers();

private:
    // True when the post's events were folded into the newest events and
    // the sessions (or changed nothing there).
    bool foldStoredEvents(const std::optional<std::string>& profileID, const EventTouches& touches);

    ModelContext& context_;
    const ProfilesModel& profiles_;
    const ContentModel& content_;
    Reload reload_;
};

}  // namespace orvane
