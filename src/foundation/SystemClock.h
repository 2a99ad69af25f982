#pragma once

#include "foundation/Clock.h"

namespace orvane {

// The wall clock.
class SystemClock final : public Clock {
public:
    Instant now() const override;
};

}  // namespace orvane
