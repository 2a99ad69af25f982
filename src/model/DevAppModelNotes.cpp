/*
 * Edits the active profile's notes and the saved order of the pinned ones. A write runs on a
 * worker first, then reloadNotesAfterWrite reads the list back and publishes it if that profile is
 * still active. Pinning and reordering continue to persistPinnedNotesOrder, which publishes the
 * order and stores it as JSON under a key for the profile. The database and profile are taken
 * before the first await, so a profile switch does not redirect an action already under way.
 */
#include <algorithm>
#include <exception>

#include "foundation/Json.h"
#include "model/DevAppModel.h"
#include "model/companion/PinnedNotesOrdering.h"
#include "records/settings/AppSettingsKey.h"

namespace orvane {

namespace {

// Carries the rows from the worker together with the ticket that places this read among the
// others.
struct NotesReadForWrite {
    std::vector<PlayerNote> notes;
    ReadOrder::Ticket ticket = 0;
};

std::vector<std::string> pinnedNoteIDsOf(const std::vector<PlayerNote>& notes) {
    std::vector<std::string> ids;
    for (const auto& note : notes) {
        if (note.isPinnedToday) {
            ids.push_back(note.id);
        }
    }
    return ids;
}

}  // namespace

// Returns the rows even when the profile is no longer active and nothing is published, because
// setNotePinnedToday still needs them. An empty result means that the read failed.
Task<std::optional<std::vector<PlayerNote>>> DevAppModel::reloadNotesAfterWrite(std::string profileID) {
    auto read = context_.tryOnWorker([database = context_.playerDatabase, profileID, order = context_.readOrder] {
        NotesReadForWrite result;
        // Taken before the fetch, so the rows are at least as new as the ticket claims. Taken
        // afterwards, rows read before another write could pass for newer ones.
        result.ticket = order->take();
        result.notes = database->fetchNotes(profileID);
        return result;
    });
    auto result = co_await read;
    if (!result) {
        co_return std::nullopt;
    }
    if (activeProfileID() == profileID) {
        context_.publishIfFresh(companion_.notes, result->notes, result->ticket);
    }
    co_return std::move(result->notes);
}

// Returns the error text of a failed write. An empty result covers success and also the case
// without a database or an active profile.
Task<std::optional<std::string>> DevAppModel::updateNote(PlayerNote note) {
    const auto database = context_.playerDatabase;
    const auto profileID = activeProfileID();
    if (!database || !profileID) {
        co_return std::nullopt;
    }
    // Cleared first, so that the text returned after a failure is not left over from an earlier
    // action.
    context_.companionIssue.set(std::nullopt);
    auto write = context_.tryOnWorker([database, note] { database->updateNote(note); });
    if (!co_await write) {
        co_return context_.companionIssue();
    }
    auto reload = reloadNotesAfterWrite(*profileID);
    co_await reload;
    co_return std::nullopt;
}

Task<void> DevAppModel::deleteNote(std::string id) {
    const auto database = context_.playerDatabase;
    const auto profileID = activeProfileID();
    if (!database || !profileID) {
        co_return;
    }
    context_.companionIssue.set(std::nullopt);
    auto remove = context_.tryOnWorker([database, id] { database->deleteNote(id); });
    if (!co_await remove) {
        co_return;
    }
    auto reload = reloadNotesAfterWrite(*profileID);
    co_await reload;
}

Task<void> DevAppModel::setNotePinnedToday(std::string id, bool pinned) {
    const auto database = context_.playerDatabase;
    // Taken once: a profile switch during the awaits must not move this
    // profile's order under another profile's key.
    const auto profileID = activeProfileID();
    if (!database || !profileID) {
        co_return;
    }
    const auto& current = notes();
    const auto found = std::find_if(current.begin(), current.end(), [&](const auto& note) { return note.id == id; });
    if (found == current.end()) {
        co_return;
    }
    // Copied because the published list can be replaced during the awaits, which would leave the
    // iterator dangling.
    auto changed = *found;
    const auto orderAtStart = pinnedNotesOrder();
    context_.companionIssue.set(std::nullopt);
    changed.isPinnedToday = pinned;
    changed.updatedAt = context_.now();
    auto write = context_.tryOnWorker([database, changed] { database->updateNote(changed); });
    if (!co_await write) {
        co_return;
    }
    auto reload = reloadNotesAfterWrite(*profileID);
    const auto reloaded = co_await reload;
    if (!reloaded) {
        co_return;
    }
    // If the profile is still active, its current order is used, with any change made during the
    // awaits. After a switch that property belongs to another profile, so the order saved at the
    // start is used.
    auto base = activeProfileID() == profileID ? pinnedNotesOrder() : orderAtStart;
    std::vector<std::string> order;
    if (pinned) {
        // A newly pinned note goes to the end: order a, b becomes a, b, id before it is reconciled
        // with the notes that are pinned in the reloaded list.
        base.push_back(id);
        order = PinnedNotesOrdering::reconciled(base, pinnedNoteIDsOf(*reloaded));
    } else {
        order = std::move(base);
        std::erase(order, id);
    }
    auto persist = persistPinnedNotesOrder(std::move(order), *profileID);
    co_await persist;
}

// The offsets refer to positions in the displayed order, so the ids are first put in that order
// and then moved.
Task<void> DevAppModel::reorderPinnedNotes(std::set<std::size_t> offsets, std::size_t destination) {
    std::vector<std::string> ids;
    for (const auto& note : PinnedNotesOrdering::ordered(notes(), pinnedNotesOrder())) {
        ids.push_back(note.id);
    }
    const auto profileID = activeProfileID();
    if (!profileID) {
        co_return;
    }
    auto persist = persistPinnedNotesOrder(PinnedNotesOrdering::moved(ids, offsets, destination), *profileID);
    co_await persist;
}

Task<void> DevAppModel::persistPinnedNotesOrder(std::vector<std::string> order, std::string profileID) {
    const auto database = context_.playerDatabase;
    if (!database) {
        co_return;
    }
    // The order is shown before it is saved, but just for the active profile; the write below
    // still goes to the given profile's key.
    if (activeProfileID() == profileID) {
        pinnedNotesOrder.set(order);
    }
    std::string text;
    try {
        // Compact: no spaces, no line breaks.
        text = Json(order).dump();
    } catch (const Json::exception& error) {
        context_.companionIssue.set(std::string(error.what()));
        co_return;
    }
    auto save = context_.tryOnWorker(
        [database, text, key = AppSettingsKey::pinnedNotesOrder(profileID)] { database->setSettingValue(text, key); });
    co_await save;
}

Task<std::optional<std::string>> DevAppModel::createNote(PlayerNote note) {
    const auto database = context_.playerDatabase;
    const auto profileID = activeProfileID();
    if (!database || !profileID) {
        co_return std::nullopt;
    }
    context_.companionIssue.set(std::nullopt);
    // The active profile owns the new note, whatever profile the caller filled in.
    note.profileID = *profileID;
    auto insert = context_.tryOnWorker([database, note] { database->createNote(note); });
    if (!co_await insert) {
        co_return context_.companionIssue();
    }
    // A failed reload is reported in `companionIssue`; the note is stored.
    auto reload = reloadNotesAfterWrite(*profileID);
    co_await reload;
    co_return std::nullopt;
}

}  // namespace orvane
