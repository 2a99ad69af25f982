#include "model/companion/CompanionModel.h"

#include <algorithm>
#include <exception>

#include "foundation/GameDay.h"
#include "foundation/Json.h"
#include "model/companion/PinnedNotesOrdering.h"
#include "records/settings/AppSettingsKey.h"

namespace orvane {

namespace {

constexpr std::int64_t kListLimit = 300;

// The nine lists of one profile, read in a fixed order. A list is present
// only when its read, and every read before it, succeeded.
struct CompanionLists {
    std::optional<std::vector<PlayerGoal>> goals;
    std::optional<std::vector<PlayerRoutine>> routines;
    std::optional<std::vector<GrowTimer>> growTimers;
    std::optional<std::vector<RawPlayerEvent>> recentEvents;
    std::optional<std::vector<PlayerNote>> notes;
    std::optional<std::vector<PlayerSessionSummary>> sessions;
    std::optional<std::vector<LootRecord>> loot;
    std::optional<std::vector<DeathRecord>> deaths;
    std::optional<std::vector<PersonalBestRecord>> personalBests;
    std::optional<std::string> failure;
    ReadOrder::Ticket ticket = 0;
};

// The lists that take folds from a post, which a read of them names.
struct FoldedLists {
    const void* recentEvents;
    const void* sessions;
    const void* loot;
    const void* deaths;
};

CompanionLists readCompanionLists(PlayerDatabase& database, const std::string& profileID, const std::string& runDate,
                                  ReadOrder& order, FoldedLists folded) {
    CompanionLists lists;
    lists.ticket = order.take({folded.recentEvents, folded.sessions, folded.loot, folded.deaths});
    try {
        lists.goals = database.fetchGoals(profileID);
        lists.routines = database.fetchRoutines(profileID, runDate);
        lists.growTimers = database.fetchActiveGrowTimers(profileID);
        lists.recentEvents = database.fetchRecentEvents(profileID, kListLimit);
        lists.notes = database.fetchNotes(profileID);
        lists.sessions = database.fetchSessions(profileID);
        lists.loot = database.fetchLoot(profileID, kListLimit);
        lists.deaths = database.fetchDeaths(profileID, kListLimit);
        lists.personalBests = database.fetchPersonalBests(profileID, std::nullopt);
    } catch (const std::exception& error) {
        lists.failure = error.what();
    }
    return lists;
}

CompanionModel::TouchedLists readTouchedLists(PlayerDatabase& database, const std::optional<std::string>& profileID,
                                              const CompanionModel::EventTouches& touches, ReadOrder& order,
                                              FoldedLists folded) {
    CompanionModel::TouchedLists lists;
    lists.ticket = order.take({folded.recentEvents, folded.sessions, folded.loot, folded.deaths});
    try {
        lists.recentEvents = database.fetchRecentEvents(profileID, kListLimit);
        if (profileID && touches.sessions) {
            lists.sessions = database.fetchSessions(*profileID);
        }
        if (profileID && touches.loot) {
            lists.loot = database.fetchLoot(*profileID, kListLimit);
        }
        if (profileID && touches.deaths) {
            lists.deaths = database.fetchDeaths(*profileID, kListLimit);
        }
        if (profileID && touches.personalBests) {
            lists.personalBests = database.fetchPersonalBests(*profileID, std::nullopt);
        }
    } catch (const std::exception& error) {
        lists.failure = error.what();
    }
    return lists;
}

// Whether the lists held take the stored events as folds: the store said
// how each insert changed the sessions, merged none, and kept its rows.
bool foldsWithoutRead(const CompanionModel::EventTouches& touches) {
    return std::all_of(touches.stored.begin(), touches.stored.end(), [](const IngestedEvent& stored) {
        return !stored.wasInserted ||
               (stored.sessionChange && stored.sessionChange->removedIDs.empty() && stored.derivedRows);
    });
}

bool mergesSessions(const CompanionModel::EventTouches& touches) {
    return std::any_of(touches.stored.begin(), touches.stored.end(), [](const IngestedEvent& stored) {
        return stored.sessionChange && !stored.sessionChange->removedIDs.empty();
    });
}

// Where a read of a newest-first list would put `row`: by time, ties by
// descending id, at most `limit` rows; a row already listed stays as it is.
// A new row most often goes first, so the walk is short; a row already
// listed (by a read that saw it before this fold) is the same stored row,
// of the same time, so only the rows of that time are compared.
template <typename Row, typename Time>
void insertAmongNewest(std::vector<Row>& rows, const Row& row, Time Row::*time, std::int64_t limit) {
    auto position =
        std::find_if(rows.begin(), rows.end(), [&](const Row& listed) { return !(row.*time < listed.*time); });
    for (; position != rows.end() && (*position).*time == row.*time && !(position->id < row.id); ++position) {
        if (position->id == row.id) {
            return;
        }
    }
    rows.insert(position, row);
    if (static_cast<std::int64_t>(rows.size()) > limit) {
        rows.resize(static_cast<std::size_t>(limit));
    }
}

// A saved order is a JSON array of strings; anything else counts as none.
std::vector<std::string> decodeSavedOrder(const std::optional<std::string>& text) {
    if (!text) {
        return {};
    }
    const auto value = Json::parse(*text, nullptr, false);
    if (!value.is_array()) {
        return {};
    }
    std::vector<std::string> order;
    for (const auto& element : value) {
        if (!element.is_string()) {
            return {};
        }
        order.push_back(element.get<std::string>());
    }
    return order;
}

}  // namespace

Task<bool> CompanionModel::reloadLists(std::string profileID) {
    const auto database = context_.playerDatabase;
    const auto runDate = GameDay::key(context_.now());
    auto readLists = context_.onWorker([database, profileID, runDate, order = context_.readOrder,
                                        folded = FoldedLists{&recentEvents, &sessions, &loot, &deaths}] {
        return readCompanionLists(*database, profileID, runDate, *order, folded);
    });
    auto lists = co_await readLists;
    const auto ticket = lists.ticket;
    context_.publishIfRead(goals, lists.goals, ticket);
    context_.publishIfRead(routines, lists.routines, ticket);
    context_.publishIfRead(growTimers, lists.growTimers, ticket);
    context_.publishIfRead(recentEvents, lists.recentEvents, ticket);
    context_.publishIfRead(notes, lists.notes, ticket);
    context_.publishIfRead(sessions, lists.sessions, ticket);
    context_.publishIfRead(loot, lists.loot, ticket);
    context_.publishIfRead(deaths, lists.deaths, ticket);
    context_.publishIfRead(personalBests, lists.personalBests, ticket);
    context_.readOrder->withdraw(ticket, {&recentEvents, &sessions, &loot, &deaths});
    if (lists.failure) {
        context_.companionIssue.set(std::move(lists.failure));
        co_return false;
    }
    co_return true;
}

std::optional<CompanionModel::TouchedLists> CompanionModel::TouchedReader::operator()(
    PlayerDatabase& database, const std::string& profileID, const EventTouches& touches) const {
    const auto inserted = [](const IngestedEvent& stored) { return stored.wasInserted; };
    if (std::none_of(touches.stored.begin(), touches.stored.end(), inserted)) {
        return std::nullopt;
    }
    if (foldsWithoutRead(touches)) {
        if (!touches.personalBests) {
            return std::nullopt;
        }
        // As `refreshAfterEvent` does after its fold: the best times alone.
        TouchedLists lists;
        lists.profileID = profileID;
        lists.folds = true;
        lists.ticket = order_->take();
        try {
            lists.personalBests = database.fetchPersonalBests(profileID, std::nullopt);
        } catch (const std::exception& error) {
            lists.failure = error.what();
        }
        return lists;
    }
    auto read = touches;
    if (mergesSessions(read)) {
        // Loot and deaths of a merged session now belong to the survivor.
        read.loot = true;
        read.deaths = true;
    }
    auto made = readTouchedLists(database, profileID, read, *order_, FoldedLists{recentEvents_, sessions_, loot_, deaths_});
    made.profileID = profileID;
    return made;
}

CompanionModel::TouchedReader CompanionModel::touchedReader() {
    TouchedReader reader;
    reader.order_ = context_.readOrder;
    reader.recentEvents_ = &recentEvents;
    reader.sessions_ = &sessions;
    reader.loot_ = &loot;
    reader.deaths_ = &deaths;
    return reader;
}

void CompanionModel::dropTouchedLists(const TouchedLists& read) {
    context_.readOrder->withdraw(read.ticket, {&recentEvents, &sessions, &loot, &deaths});
}

bool CompanionModel::publishTouchedLists(TouchedLists& lists) {
    const auto ticket = lists.ticket;
    context_.publishIfRead(recentEvents, lists.recentEvents, ticket);
    context_.publishIfRead(sessions, lists.sessions, ticket);
    context_.publishIfRead(loot, lists.loot, ticket);
    context_.publishIfRead(deaths, lists.deaths, ticket);
    context_.publishIfRead(personalBests, lists.personalBests, ticket);
    // The lists this post did not touch were named but not read.
    dropTouchedLists(lists);
    if (lists.failure) {
        context_.companionIssue.set(std::move(lists.failure));
        return false;
    }
    return true;
}

Task<bool> CompanionModel::refreshAfterEvent(std::optional<std::string> profileID, EventTouches touches,
                                             std::optional<TouchedLists> read) {
    const auto database = context_.playerDatabase;
    if (read && (!profileID || read->profileID != *profileID)) {
        // Read for a profile no longer shown; the switch reloads the lists.
        dropTouchedLists(*read);
        read.reset();
    }
    if (!database) {
        if (read) {
            dropTouchedLists(*read);
        }
        co_return false;
    }
    if (read && !read->folds) {
        co_return publishTouchedLists(*read);
    }
    if (read && !publishTouchedLists(*read)) {
        co_return false;
    }
    if (foldStoredEvents(profileID, touches)) {
        if (!touches.personalBests || read) {
            co_return true;
        }
        // The best times are not folded; only they are read, so the read
        // holds up no fold of a post stored beside this one.
        auto readBests = context_.onWorker([database, id = *profileID, order = context_.readOrder] {
            CompanionLists lists;
            lists.ticket = order->take();
            try {
                lists.personalBests = database->fetchPersonalBests(id, std::nullopt);
            } catch (const std::exception& error) {
                lists.failure = error.what();
            }
            return lists;
        });
        auto lists = co_await readBests;
        context_.publishIfRead(personalBests, lists.personalBests, lists.ticket);
        if (lists.failure) {
            context_.companionIssue.set(std::move(lists.failure));
            co_return false;
        }
        co_return true;
    }
    if (mergesSessions(touches)) {
        // Loot and deaths of a merged session now belong to the survivor.
        touches.loot = true;
        touches.deaths = true;
    }
    auto readLists = context_.onWorker([database, profileID, touches = std::move(touches), order = context_.readOrder,
                                        folded = FoldedLists{&recentEvents, &sessions, &loot, &deaths}] {
        return readTouchedLists(*database, profileID, touches, *order, folded);
    });
    auto lists = co_await readLists;
    co_return publishTouchedLists(lists);
}

bool CompanionModel::foldStoredEvents(const std::optional<std::string>& profileID, const EventTouches& touches) {
    // Every player's events are read.
    if (!profileID) {
        return false;
    }
    const auto inserted = [](const IngestedEvent& stored) { return stored.wasInserted; };
    if (std::none_of(touches.stored.begin(), touches.stored.end(), inserted)) {
        return true;
    }
    // Only the store knows what an insert did to the sessions and rows it
    // derived; a merge of sessions also moves other loot and deaths to the survivor.
    if (!foldsWithoutRead(touches)) {
        return false;
    }
    const auto ticket = context_.readOrder->takeForFoldInto({&recentEvents, &sessions, &loot, &deaths});
    if (!ticket) {
        return false;
    }
    // Changed in place: the lists run to hundreds of rows, each post adds one.
    const auto each = [&touches](auto addRow) {
        for (const auto& stored : touches.stored) {
            if (stored.wasInserted) {
                addRow(stored);
            }
        }
    };
    context_.updateIfFresh(
        recentEvents,
        [&](std::vector<RawPlayerEvent>& events) {
            each([&](const IngestedEvent& stored) {
                insertAmongNewest(events, stored.event, &RawPlayerEvent::receivedAt, kListLimit);
            });
        },
        *ticket);
    Instant earliestTouched = Instant::max();
    const bool foldedSessions = context_.updateIfFresh(
        sessions,
        [&](std::vector<PlayerSessionSummary>& list) {
            each([&](const IngestedEvent& stored) {
                earliestTouched = std::min(earliestTouched, stored.sessionChange->earliestTouchedIn(list));
                list = stored.sessionChange->appliedTo(std::move(list));
            });
        },
        *ticket);
    if (foldedSessions) {
        sessionFolds_.noteFold(sessions.revision(), earliestTouched);
    }
    // The loot or death row each event derived, if any.
    const auto foldDerived = [&](auto& list, auto rowOf, auto time) {
        context_.updateIfFresh(
            list,
            [&](auto& rows) {
                each([&](const IngestedEvent& stored) {
                    if (const auto& row = (*stored.derivedRows).*rowOf) {
                        insertAmongNewest(rows, *row, time, kListLimit);
                    }
                });
            },
            *ticket);
    };
    if (touches.loot) {
        foldDerived(loot, &IngestedEvent::DerivedRows::loot, &LootRecord::at);
    }
    if (touches.deaths) {
        foldDerived(deaths, &IngestedEvent::DerivedRows::death, &DeathRecord::at);
    }
    return true;
}

Task<void> CompanionModel::reloadPinnedNotesOrder(std::string profileID) {
    const std::vector<std::string> keys = {AppSettingsKey::pinnedNotesOrder(profileID)};
    auto read = context_.readSettings(context_.playerDatabase, keys);
    const auto values = co_await read;
    std::vector<std::string> pinned;
    for (const auto& note : notes()) {
        if (note.isPinnedToday) {
            pinned.push_back(note.id);
        }
    }
    pinnedNotesOrder.set(PinnedNotesOrdering::reconciled(decodeSavedOrder(values.at(keys[0])), pinned));
}

Task<bool> CompanionModel::reloadRoutineHistory() {
    const auto database = context_.playerDatabase;
    std::vector<std::string> routineIDs;
    for (const auto& routine : routines()) {
        routineIDs.push_back(routine.id);
    }
    auto readHistory = context_.tryOnWorker([database, routineIDs] {
        std::map<std::string, std::vector<RoutineRunHistory>> history;
        for (const auto& id : routineIDs) {
            history[id] = database->fetchRoutineHistory(id);
        }
        return history;
    });
    auto history = co_await readHistory;
    if (!history) {
        co_return false;
    }
    routineHistory.set(std::move(*history));
    co_return true;
}

Task<bool> CompanionModel::markDueGrowTimers() {
    auto markDue =
        context_.tryOnWorker([database = context_.playerDatabase, timers = growTimers(), clock = context_.clock] {
            for (const auto& timer : timers) {
                if (!timer.isNotified && timer.readyAt <= clock->now()) {
                    database->markGrowTimerNotified(timer.id);
                }
            }
        });
    const auto marked = co_await markDue;
    co_return marked.has_value();
}

}  // namespace orvane
