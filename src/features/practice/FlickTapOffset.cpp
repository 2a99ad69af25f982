/*
 * Folds the time since the last beat into a signed offset: 250 ms stays 250, 450 becomes -150.
 */
#include "features/practice/FlickTapOffset.h"

namespace orvane {

std::int64_t FlickTapOffset::offsetMilliseconds(MonotonicInstant beatAt, MonotonicInstant pressedAt) {
    const std::int64_t elapsed = wholeMilliseconds(pressedAt - beatAt);
    return elapsed > earlyAfterMs ? elapsed - beatMs : elapsed;
}

}  // namespace orvane
