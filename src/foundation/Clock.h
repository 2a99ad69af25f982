#pragma once

#include "foundation/Instant.h"

namespace orvane {

// Where "now" comes from; tests pass a clock they move by hand.
class Clock {
public:
    virtual ~Clock() = default;
    virtual Instant now() const = 0;
};

}  // namespace orvane
