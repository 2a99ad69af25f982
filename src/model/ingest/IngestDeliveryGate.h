#pragma once

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "ingest/DinkIngestHandler.h"

namespace orvane {

// Lets the listener's thread wait until the main thread has stored a payload,
// without ever waiting for a main thread that is tearing the listener down:
// closing the gate answers every waiting payload (and every later one) with
// `failed`.
class IngestDeliveryGate {
public:
    // One payload's outcome, completed once.
    class Slot {
    public:
        void complete(IngestDelivery delivery);
        // The outcome, or `failed` when none came within `limit`.
        IngestDelivery wait(std::chrono::milliseconds limit);

    private:
        std::mutex mutex_;
        std::condition_variable completed_;
        std::optional<IngestDelivery> outcome_;
    };

    std::shared_ptr<Slot> open();
    void close();

private:
    std::mutex mutex_;
    bool isClosed_ = false;
    std::vector<std::weak_ptr<Slot>> slots_;
};

}  // namespace orvane
