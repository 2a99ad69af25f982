/*
 * Takes the latest of this run's arrival and the readable Dink events in the store. The whole list
 * is scanned, so its order does not matter.
 */
#include "features/settings/DinkWebhookStatus.h"

namespace orvane {

DinkWebhookStatus DinkWebhookStatus::of(bool hasReceivedFirstEvent, std::optional<Instant> arrivalThisRun,
                                        const std::vector<RawPlayerEvent>& storedEvents) {
    std::optional<Instant> last = hasReceivedFirstEvent ? arrivalThisRun : std::nullopt;
    for (const auto& event : storedEvents) {
        // An unreadable payload never counted as the first event either.
        if (event.source == PlayerEventSource::dink && !event.hasParseError && (!last || event.receivedAt > *last)) {
            last = event.receivedAt;
        }
    }
    return {last};
}

}  // namespace orvane
