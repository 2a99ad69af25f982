#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Published.h"
#include "foundation/Task.h"
#include "model/companion/SessionFoldLog.h"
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
    // What `refreshAfterEvent` reads after a post, read in the post's own
    // worker job right after its write, so the post need not go back to the
    // worker: for the profile the events were stored under.
    struct TouchedLists {
        std::string profileID;
        std::optional<std::vector<RawPlayerEvent>> recentEvents;
        std::optional<std::vector<PlayerSessionSummary>> sessions;
        std::optional<std::vector<LootRecord>> loot;
        std::optional<std::vector<DeathRecord>> deaths;
        std::optional<std::vector<PersonalBestRecord>> personalBests;
        std::optional<std::string> failure;
        ReadOrder::Ticket ticket = 0;
        // The lists fold the stored events; only the best times were read.
        bool folds = false;
    };
    // Any thread, the lists' owner alive or not: the reads `refreshAfterEvent`
    // would make for `touches` of `profileID`, nothing when it would make none.
    class TouchedReader {
    public:
        std::optional<TouchedLists> operator()(PlayerDatabase& database, const std::string& profileID,
                                               const EventTouches& touches) const;

    private:
        friend class CompanionModel;
        std::shared_ptr<ReadOrder> order_;
        const void* recentEvents_ = nullptr;
        const void* sessions_ = nullptr;
        const void* loot_ = nullptr;
        const void* deaths_ = nullptr;
    };
    TouchedReader touchedReader();
    // A read that will not be published no longer holds folds back.
    void dropTouchedLists(const TouchedLists& read);
    // After a post: the newest events of `profileID` (every player's without
    // one) and the touched lists of that profile, published unless a later
    // read already was; false after a failed read, its text in
    // `companionIssue`. Where the store said how the sessions changed, the
    // stored events are folded into the lists held, with no read (a new
    // best time reads the best times alone); otherwise the lists are read
    // in one worker hop. What `read` holds for this profile is published
    // instead of being read again; for another profile it is dropped.
    Task<bool> refreshAfterEvent(std::optional<std::string> profileID, EventTouches touches,
                                 std::optional<TouchedLists> read = std::nullopt);

    // The saved pinned-note order reconciled with the pinned notes.
    Task<void> reloadPinnedNotesOrder(std::string profileID);
    // The run history of every routine; false after a failed read.
    Task<bool> reloadRoutineHistory();
    // Marks due timers as notified (the flag shows after the next reload);
    // false after a failed mark.
    Task<bool> markDueGrowTimers();
    // Every session starting before the answer is as it was at revision
    // `seen` of `sessions`; none when the list was read whole since.
    std::optional<Instant> sessionsUnchangedBefore(std::uint64_t seen) const {
        return sessionFolds_.unchangedBefore(seen, sessions.revision());
    }

private:
    // True when the post's events were folded into the newest events and
    // the sessions (or changed nothing there).
    bool foldStoredEvents(const std::optional<std::string>& profileID, const EventTouches& touches);
    // Publishes a read of the touched lists; false after its failure.
    bool publishTouchedLists(TouchedLists& lists);

    ModelContext& context_;
    const ProfilesModel& profiles_;
    const ContentModel& content_;
    Reload reload_;
    SessionFoldLog sessionFolds_;
};

}  // namespace orvane
