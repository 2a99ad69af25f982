#pragma once

#include <string>
#include <vector>

#include "records/mistakes/MistakeEvent.h"

namespace orvane {

// A list of mistake events kept oldest first (then by id, ascending) brought
// up to date after some attempts were derived again, without reading the rest
// of the list back. Oldest first so that a new fight's events, the common
// case, are appended instead of shifting every older event along.
struct MistakeEventSplice {
    // Drops the events of `attemptIDs` from `events` and merges in `fresh`
    // (the attempts' events as now stored, any order). In place: only the
    // stretch between the first and last event touched is rebuilt and what
    // lies after it moved.
    static void replaceAttempts(std::vector<MistakeEvent>& events, const std::vector<std::string>& attemptIDs,
                                std::vector<MistakeEvent> fresh);
    // The list's order: the reverse of the store's newest-first reads.
    static bool chronologicalOrder(const MistakeEvent& left, const MistakeEvent& right);
};

}  // namespace orvane
