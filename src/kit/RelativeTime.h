#pragma once

#include <string>

#include "foundation/Instant.h"

namespace orvane {

// Elapsed time in the short relative form the kit shows beside dates:
// "now", "5 min ago", "3 hr ago", "2 days ago", "in 10 min".
std::string relativeTimeText(Instant then, Instant now);

}  // namespace orvane
