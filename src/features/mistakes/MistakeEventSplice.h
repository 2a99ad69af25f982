#pragma once

#include <string>
#include <vector>

#include "records/mistakes/MistakeEvent.h"

namespace orvane {

// A list of mistake events kept in the store's order (newest first, then by
// id, descending) brought up to date after some attempts were derived again,
// without reading the rest of the list back.
struct MistakeEventSplice {
    // Drops the events of `attemptIDs` from `events` and merges in `fresh`
    // (the attempts' events as now stored, any order). In place: only the
    // stretch between the first and last event touched is rebuilt, so a new
    // fight's events at the head of a long list move nothing but the tail.
    static void replaceAttempts(std::vector<MistakeEvent>& events, const std::vector<std::string>& attemptIDs,
                                std::vector<MistakeEvent> fresh);
    // The store's list order.
    static bool storeOrder(const MistakeEvent& left, const MistakeEvent& right);
};

}  // namespace orvane
