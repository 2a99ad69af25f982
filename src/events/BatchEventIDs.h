#pragma once

#include "foundation/JsonFwd.h"

namespace orvane {

// Gives each event of a multi-event Orvane Connect batch its own external id.
class BatchEventIDs {
public:
    // In an envelope whose "events" array holds several objects, every event
    // without an "eventId" or "id" of its own gets "eventId" = the batch's
    // id + "#" + its 0-based position. The batch's id is what the parser
    // would fall back to ("eventId"/"id" in "extra", else "eventId",
    // "batchId", "id" at the top); without one nothing changes (the events'
    // texts already differ). Applied before filtering, so positions are
    // those of the batch as the plug-in wrote it.
    static void assign(Json& envelope);
};

}  // namespace orvane
