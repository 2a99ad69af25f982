/*
 * Fills in missing event ids inside a batch, in place, so that its events can be told apart;
 * anything but an array of at least two objects is left alone.
 */
#include "events/BatchEventIDs.h"

#include <fmt/core.h>

#include "events/EventPayload.h"
#include "events/HeaderText.h"
#include "foundation/Json.h"

namespace orvane {

void BatchEventIDs::assign(Json& envelope) {
    Json* events = envelope.is_object() && envelope.contains("events") ? &envelope["events"] : nullptr;
    if (events == nullptr || events->size() < 2 || !payload::isArrayOfObjects(*events)) {
        return;
    }
    const Json* extra = payload::find(&envelope, "extra");
    auto batchID = headerText(extra != nullptr && extra->is_object() ? extra : nullptr, {"eventId", "id"});
    if (!batchID) {
        batchID = headerText(&envelope, {"eventId", "batchId", "id"});
    }
    if (!batchID) {
        return;
    }
    for (std::size_t index = 0; index < events->size(); ++index) {
        Json& event = (*events)[index];
        // An event with its own id keeps it but still uses up a position: in batch b7, a third
        // event without an id becomes b7#2.
        if (!headerText(&event, {"eventId", "id"})) {
            event["eventId"] = fmt::format("{}#{}", *batchID, index);
        }
    }
}

}  // namespace orvane
