#pragma once

#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include "records/notes/PlayerNote.h"

namespace orvane {

// The order of the notes pinned to Today: a saved list of ids kept per
// profile, brought up to date with the notes that are pinned now.
class PinnedNotesOrdering {
public:
    // The saved ids that are still pinned, in saved order (repeats kept),
    // then newly pinned ids in their given order, each once.
    static std::vector<std::string> reconciled(const std::vector<std::string>& savedOrder,
                                               const std::vector<std::string>& pinnedNoteIDs);

    // The pinned notes only, each once: first those the saved order names,
    // in the order of their first mention, then the rest in their order in `notes`.
    static std::vector<PlayerNote> ordered(const std::vector<PlayerNote>& notes,
                                           const std::vector<std::string>& savedOrder);

    // The ids with those at `offsets` moved as a dragged block of rows: they
    // keep their order and land before the id that stood at `destination`
    // (at the end when it equals the length). Offsets past the end are ignored.
    static std::vector<std::string> moved(const std::vector<std::string>& ids, const std::set<std::size_t>& offsets,
                                          std::size_t destination);

    PinnedNotesOrdering() = delete;
};

}  // namespace orvane
