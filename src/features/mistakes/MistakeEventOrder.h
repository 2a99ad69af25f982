#pragma once

#include <vector>

#include "records/mistakes/MistakeEvent.h"

namespace orvane {

// The one order every derived event list is kept in: time, then kind id,
// then the id's upper-case text; stable.
class MistakeEventOrder {
public:
    static bool before(const MistakeEvent& a, const MistakeEvent& b);
    static void sort(std::vector<MistakeEvent>& events);
};

}  // namespace orvane
