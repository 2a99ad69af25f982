#pragma once

#include "events/RawPlayerEvent.h"

namespace orvane {

// The stored row of one ingested event and whether this call inserted it
// (false: the same event was already stored and is returned unchanged).
struct IngestedEvent {
    RawPlayerEvent event;
    bool wasInserted = false;

    bool operator==(const IngestedEvent&) const = default;
};

}  // namespace orvane
