#pragma once

#include <string>
#include <vector>

#include "storage/content/PlayerNote.h"

namespace orvane {

// The order of the notes pinned to Today, kept as a saved list of note ids.
class PinnedNotesOrdering {
public:
    // Keeps the saved ids that are still pinned, in their order (repeats
    // included), then appends newly pinned ids once each, in their order.
    static std::vector<std::string> reconciled(const std::vector<std::string>& savedOrder,
                                               const std::vector<std::string>& pinnedNoteIDs);
    // The pinned notes, saved order first, the rest in their order in `notes`.
    static std::vector<PlayerNote> ordered(const std::vector<PlayerNote>& notes,
                                           const std::vector<std::string>& savedOrder);
};

}  // namespace orvane
