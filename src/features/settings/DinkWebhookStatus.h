#pragma once

#include <optional>
#include <vector>

#include "events/RawPlayerEvent.h"
#include "foundation/Instant.h"

namespace orvane {

// When the Dink panel's status row says the last webhook arrived. The
// listener only knows the arrivals of this run, so the stored events speak
// for the earlier ones: a restart never turns them back into "waiting".
struct DinkWebhookStatus {
    // None while no Dink event was ever received: "Waiting for the first Dink webhook".
    std::optional<Instant> lastWebhookAt;

    // `arrivalThisRun` counts only once a readable Dink event was received;
    // `storedEvents` are the newest stored events of any plug-in.
    static DinkWebhookStatus of(bool hasReceivedFirstEvent, std::optional<Instant> arrivalThisRun,
                                const std::vector<RawPlayerEvent>& storedEvents);
};

}  // namespace orvane
