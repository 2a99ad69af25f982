#include "features/mistakes/MistakeEventOrder.h"

#include <algorithm>

namespace orvane {

bool MistakeEventOrder::before(const MistakeEvent& a, const MistakeEvent& b) {
    if (a.at != b.at) {
        return a.at < b.at;
    }
    if (a.kindID != b.kindID) {
        return a.kindID < b.kindID;
    }
    // Hex digits sort below letters in either case, so the upper-case text
    // sorts as the bytes do.
    return a.id < b.id;
}

void MistakeEventOrder::sort(std::vector<MistakeEvent>& events) {
    std::stable_sort(events.begin(), events.end(), before);
}

}  // namespace orvane
