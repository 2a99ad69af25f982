#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/Instant.h"

namespace orvane {

// The one text form of instants in stored files: UTC ISO-8601 with three
// fractional digits and "Z" (2025-01-31T14:03:07.123Z). Every value has the
// same width, so text order is time order.
class DatabaseDateCoding {
public:
    // Formats an instant; sub-millisecond parts are dropped (rounded toward the past).
    static std::string string(Instant instant);

    // Parses the stored form: first with a fraction, then whole seconds. Only "Z" is accepted.
    static std::optional<Instant> date(std::string_view text);
};

}  // namespace orvane
