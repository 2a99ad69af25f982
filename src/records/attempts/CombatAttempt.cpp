/*
 * Maps an attempt's source text to a FactSource by trying two enums in turn.
 */
#include "records/attempts/CombatAttempt.h"

#include "records/events/PlayerEventSource.h"

namespace orvane {

FactSource CombatAttempt::factSource() const {
    if (const auto direct = fromString<FactSource>(source)) {
        return *direct;
    }
    // Reached only when the text names no FactSource.
    if (fromString<PlayerEventSource>(source)) {
        return FactSource::synced;
    }
    return FactSource::unknown;
}

}  // namespace orvane
