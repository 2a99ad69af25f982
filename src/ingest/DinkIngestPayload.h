#pragma once

#include <optional>
#include <string>

namespace orvane {

// What the listener hands to a payload handler: the event JSON text exactly
// as received and, for a multipart request, the screenshot bytes.
struct DinkIngestPayload {
    std::string payloadJSON;
    std::optional<std::string> screenshotData;

    friend bool operator==(const DinkIngestPayload&, const DinkIngestPayload&) = default;
};

}  // namespace orvane
