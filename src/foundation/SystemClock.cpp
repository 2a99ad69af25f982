/*
 * Reads the current time from the system's adjustable wall clock.
 */
#include "foundation/SystemClock.h"

namespace orvane {

Instant SystemClock::now() const { return std::chrono::system_clock::now(); }

}  // namespace orvane
