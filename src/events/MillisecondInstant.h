#pragma once

#include <cstdint>

#include "foundation/Instant.h"

namespace orvane {

// The instant a count of milliseconds after 1970-01-01T00:00:00Z, without
// overflow: counts past the clock's range clamp to its ends.
Instant instantFromMilliseconds(std::int64_t milliseconds);

}  // namespace orvane
