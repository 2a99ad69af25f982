#pragma once

#include <functional>

#include "ingest/DinkIngestPayload.h"

namespace orvane {

// What became of a payload handed to a handler. The listener answers 204 only
// for `stored`, so a plug-in never counts as delivered an event that was lost.
enum class IngestDelivery {
    stored,
    failed,
};

// Receives each accepted payload on the listener's thread and returns once the
// payload's events are kept (or not). It must not wait for the thread that
// stops the listener.
using DinkIngestHandler = std::function<IngestDelivery(const DinkIngestPayload&)>;

}  // namespace orvane
