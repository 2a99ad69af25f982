#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "ingest/DinkIngestHandler.h"

namespace orvane {

// Holds the answers owed to the listener for payloads the main thread is
// storing, so that a model tearing down answers every one of them (and every
// later one) as failed rather than leaving the plug-in to wait.
class IngestDeliveryGate {
public:
    // One payload's answer, given once: the first outcome counts, and a slot
    // dropped without one (its task never ran) answers `failed`.
    class Slot {
    public:
        explicit Slot(IngestReply reply);
        ~Slot();
        Slot(const Slot&) = delete;
        Slot& operator=(const Slot&) = delete;

        void complete(IngestDelivery delivery);

    private:
        std::mutex mutex_;
        IngestReply reply_;  // empty once answered
    };

    std::shared_ptr<Slot> open(IngestReply reply);
    void close();

private:
    std::mutex mutex_;
    bool isClosed_ = false;
    std::vector<std::weak_ptr<Slot>> slots_;
};

}  // namespace orvane
