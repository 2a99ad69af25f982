#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "foundation/Instant.h"
#include "foundation/Json.h"

namespace orvane {

// The shape the companion's capture events share ("INVENTORY_SNAPSHOT",
// "EQUIPMENT_CHANGED"): the first event of a batch, else the payload itself;
// the event's own "type", "data" and "at" before the payload's.
class CapturePayload {
public:
    // Nothing when the payload is unreadable or its type (any case) is not `type`.
    static std::optional<CapturePayload> read(std::string_view payloadJSON, std::string_view type);

    // The elements of "data.items" when it is an array of objects; nullptr otherwise.
    const Json* items() const;
    using IntegerReader = std::optional<std::int64_t> (*)(const Json*);
    // "at" in milliseconds since the epoch, when `read` reads it.
    std::optional<Instant> capturedAt() const;
    std::optional<Instant> capturedAt(IntegerReader read) const;

private:
    // Held on the heap so the pointers into it survive a move.
    std::unique_ptr<const Json> root_;
    const Json* event_ = nullptr;
    const Json* data_ = nullptr;
};

}  // namespace orvane
