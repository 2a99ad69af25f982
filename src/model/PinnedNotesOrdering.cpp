/*
 * Merges a saved order with the current set of pins, once for bare ids and once for whole notes.
 * Both passes walk the saved order first and drop what is no longer pinned, then walk the current
 * list to append the pins that are left. Neither keeps state or changes its arguments.
 */
#include "model/PinnedNotesOrdering.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace orvane {

std::vector<std::string> PinnedNotesOrdering::reconciled(const std::vector<std::string>& savedOrder,
                                                         const std::vector<std::string>& pinnedNoteIDs) {
    const std::unordered_set<std::string> pinned(pinnedNoteIDs.begin(), pinnedNoteIDs.end());
    std::vector<std::string> result;
    for (const auto& id : savedOrder) {
        if (pinned.contains(id)) {
            result.push_back(id);
        }
    }
    std::unordered_set<std::string> placed(result.begin(), result.end());
    // insert() reports whether the id was new: saved b, a, b, x with pinned a, b, c gives b, a, b,
    // c.
    for (const auto& id : pinnedNoteIDs) {
        if (placed.insert(id).second) {
            result.push_back(id);
        }
    }
    return result;
}

std::vector<PlayerNote> PinnedNotesOrdering::ordered(const std::vector<PlayerNote>& notes,
                                                     const std::vector<std::string>& savedOrder) {
    // The pointers refer into notes and stay valid because that list is not changed during the
    // call.
    std::unordered_map<std::string, const PlayerNote*> pinnedByID;
    for (const auto& note : notes) {
        if (note.isPinnedToday) {
            pinnedByID.emplace(note.id, &note);
        }
    }
    std::vector<PlayerNote> result;
    std::unordered_set<std::string> placed;
    for (const auto& id : savedOrder) {
        // A repeated saved id shows its note once.
        if (const auto it = pinnedByID.find(id); it != pinnedByID.end() && placed.insert(id).second) {
            result.push_back(*it->second);
        }
    }
    for (const auto& note : notes) {
        if (note.isPinnedToday && !placed.contains(note.id)) {
            result.push_back(note);
        }
    }
    return result;
}

}  // namespace orvane
