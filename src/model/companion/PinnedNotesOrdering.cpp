/*
 * Works out the order in which pinned notes show, from ids and notes passed in, with no state kept
 * between calls. A saved order is only a preference: ids that are not pinned drop out of it, and
 * pinned notes it lacks go to the end. CompanionModel publishes the reconciled ids after reading
 * the saved order.
 */
#include "model/companion/PinnedNotesOrdering.h"

#include <algorithm>
#include <map>
#include <set>

namespace orvane {

// Saved [c, x, a] with pinned [a, b, c] gives [c, a, b].
std::vector<std::string> PinnedNotesOrdering::reconciled(const std::vector<std::string>& savedOrder,
                                                         const std::vector<std::string>& pinnedNoteIDs) {
    const std::set<std::string> pinned(pinnedNoteIDs.begin(), pinnedNoteIDs.end());
    std::vector<std::string> result;
    for (const auto& id : savedOrder) {
        if (pinned.count(id) != 0) {
            result.push_back(id);
        }
    }
    // Starts with the ids already taken, so the insert below succeeds only for a pinned id not yet
    // in the result.
    std::set<std::string> placed(result.begin(), result.end());
    for (const auto& id : pinnedNoteIDs) {
        if (placed.insert(id).second) {
            result.push_back(id);
        }
    }
    return result;
}

std::vector<PlayerNote> PinnedNotesOrdering::ordered(const std::vector<PlayerNote>& notes,
                                                     const std::vector<std::string>& savedOrder) {
    // Both containers point into `notes`; notes are copied only into the result.
    std::vector<const PlayerNote*> pinned;
    std::map<std::string, const PlayerNote*> byID;
    for (const auto& note : notes) {
        if (note.isPinnedToday) {
            pinned.push_back(&note);
            byID.emplace(note.id, &note);
        }
    }
    std::vector<PlayerNote> result;
    std::set<std::string> placed;
    for (const auto& id : savedOrder) {
        // A saved order may name an id twice; the note shows once.
        const auto found = byID.find(id);
        if (found != byID.end() && placed.insert(id).second) {
            result.push_back(*found->second);
        }
    }
    for (const auto* note : pinned) {
        if (placed.count(note->id) == 0) {
            result.push_back(*note);
        }
    }
    return result;
}

// `destination` counts positions before the move: [a, b, c, d] with offsets {0} and destination 3
// gives [b, c, a, d]. Offsets past the end match nothing.
std::vector<std::string> PinnedNotesOrdering::moved(const std::vector<std::string>& ids,
                                                    const std::set<std::size_t>& offsets, std::size_t destination) {
    std::vector<std::string> block;
    std::vector<std::string> before;
    std::vector<std::string> after;
    for (std::size_t index = 0; index < ids.size(); ++index) {
        if (offsets.count(index) != 0) {
            block.push_back(ids[index]);
        } else if (index < destination) {
            before.push_back(ids[index]);
        } else {
            after.push_back(ids[index]);
        }
    }
    before.insert(before.end(), block.begin(), block.end());
    before.insert(before.end(), after.begin(), after.end());
    return before;
}

}  // namespace orvane
