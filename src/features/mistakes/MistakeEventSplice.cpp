#include "features/mistakes/MistakeEventSplice.h"

#include <algorithm>
#include <iterator>

namespace orvane {

bool MistakeEventSplice::storeOrder(const MistakeEvent& left, const MistakeEvent& right) {
    if (left.at != right.at) {
        return left.at > right.at;
    }
    return left.id > right.id;
}

std::vector<MistakeEvent> MistakeEventSplice::replacingAttempts(std::vector<MistakeEvent> events,
                                                                const std::vector<std::string>& attemptIDs,
                                                                std::vector<MistakeEvent> fresh) {
    const auto touched = [&](const MistakeEvent& event) {
        return event.attemptID &&
               std::find(attemptIDs.begin(), attemptIDs.end(), *event.attemptID) != attemptIDs.end();
    };
    std::erase_if(events, touched);
    std::sort(fresh.begin(), fresh.end(), storeOrder);
    std::vector<MistakeEvent> merged;
    merged.reserve(events.size() + fresh.size());
    std::merge(std::make_move_iterator(events.begin()), std::make_move_iterator(events.end()),
               std::make_move_iterator(fresh.begin()), std::make_move_iterator(fresh.end()),
               std::back_inserter(merged), storeOrder);
    return merged;
}

}  // namespace orvane
