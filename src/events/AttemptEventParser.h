#pragma once

#include <optional>
#include <string_view>

#include "events/ParsedAttemptSignal.h"
#include "foundation/Instant.h"

namespace orvane {

// Reads one Orvane Connect combat-telemetry event into the signal the
// player store files under an attempt. Lenient about JSON types; never fails.
class AttemptEventParser {
public:
    // Nothing unless the event is of category "combat_telemetry" and has an
    // id, a type, a "data" object and an encounter. fallbackDate is used
    // when the event carries no "at".
    static std::optional<ParsedAttemptSignal> parse(std::string_view payloadJSON, Instant fallbackDate);
};

}  // namespace orvane
