#pragma once

#include <functional>

#include "ingest/DinkIngestPayload.h"

namespace orvane {

// What became of a payload handed to a handler. The listener answers 204 only
// for `stored`, so a plug-in never counts as delivered an event that was lost;
// `refused` (400) is a payload that holds nothing to keep and never will.
enum class IngestDelivery {
    stored,
    failed,
    refused,
};

// Answers one payload. Callable from any thread; only the first call counts,
// and a call after the listener has stopped is dropped.
using IngestReply = std::function<void(IngestDelivery)>;

// Receives each accepted payload on the listener's thread and must return at
// once: the answer goes through `reply` whenever the payload's events are kept
// (or not), so a post in progress holds no thread. Nothing is stored unless
// the payload's store claim, when it has one, is taken first.
using DinkIngestHandler = std::function<void(DinkIngestPayload payload, IngestReply reply)>;

}  // namespace orvane
