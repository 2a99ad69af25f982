#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ingest/IngestStoreClaim.h"

namespace orvane {

// What the listener hands to a payload handler: the event JSON text exactly
// as received and, for a multipart request, the screenshot bytes.
struct DinkIngestPayload {
    std::string payloadJSON;
    std::optional<std::string> screenshotData;
    // Taken before anything is stored; absent where no deadline applies.
    std::shared_ptr<IngestStoreClaim> storeClaim;

    // The same payload, whichever delivery carries it.
    friend bool operator==(const DinkIngestPayload& left, const DinkIngestPayload& right) {
        return left.payloadJSON == right.payloadJSON && left.screenshotData == right.screenshotData;
    }
};

}  // namespace orvane
