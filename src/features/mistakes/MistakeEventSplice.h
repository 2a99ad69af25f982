#pragma once

#include <string>
#include <vector>

#include "records/mistakes/MistakeEvent.h"

namespace orvane {

// A list of mistake events kept in the store's order (newest first, then by
// id, descending) brought up to date after some attempts were derived again,
// without reading the rest of the list back.
struct MistakeEventSplice {
    // `events` without those of `attemptIDs`, with `fresh` (the attempts'
    // events as now stored, any order) merged in.
    static std::vector<MistakeEvent> replacingAttempts(std::vector<MistakeEvent> events,
                                                       const std::vector<std::string>& attemptIDs,
                                                       std::vector<MistakeEvent> fresh);
    // The store's list order.
    static bool storeOrder(const MistakeEvent& left, const MistakeEvent& right);
};

}  // namespace orvane
