/*
 * Caches each event's derivation by id and trims the cache when the listed events have moved on.
 */
#include "events/DerivedEventMemo.h"

#include <unordered_set>

#include "events/PlayerEventDerivation.h"

namespace orvane {

const DerivedEventWrites& DerivedEventMemo::of(const RawPlayerEvent& event) {
    const auto found = byID_.find(event.id);
    if (found != byID_.end()) {
        return found->second;
    }
    // References into an unordered_map survive later insertions, so a result stays valid until
    // keepOnly erases its entry.
    return byID_.emplace(event.id, PlayerEventDerivation::derive(event.type, event.payloadJSON)).first->second;
}

void DerivedEventMemo::keepOnly(const std::vector<RawPlayerEvent>& events) {
    // With 50 events listed, 100 held entries stay and 101 start the sweep.
    if (byID_.size() <= 2 * events.size()) {
        return;
    }
    std::unordered_set<std::string_view> listed;
    listed.reserve(events.size());
    for (const auto& event : events) {
        listed.insert(event.id);
    }
    std::erase_if(byID_, [&listed](const auto& entry) { return !listed.contains(entry.first); });
}

}  // namespace orvane
