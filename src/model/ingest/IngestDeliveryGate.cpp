/*
 * Answers each listener reply once, even when the work behind it is dropped. The caller shares
 * ownership of a slot while the gate keeps only a weak reference, so the last owner letting go
 * triggers the failed answer. Closing fails the slots still open, and later ones fail on opening.
 */
#include "model/ingest/IngestDeliveryGate.h"

#include <algorithm>
#include <utility>

namespace orvane {

IngestDeliveryGate::Slot::Slot(IngestReply reply) : reply_(std::move(reply)) {}

IngestDeliveryGate::Slot::~Slot() { complete(IngestDelivery::failed); }

void IngestDeliveryGate::Slot::complete(IngestDelivery delivery) {
    IngestReply reply;
    {
        const std::lock_guard lock(mutex_);
        reply = std::exchange(reply_, nullptr);
    }
    // Answered outside the lock: the reply may run the listener's own code.
    if (reply) {
        reply(delivery);
    }
}

std::shared_ptr<IngestDeliveryGate::Slot> IngestDeliveryGate::open(IngestReply reply) {
    auto slot = std::make_shared<Slot>(std::move(reply));
    const std::lock_guard lock(mutex_);
    if (isClosed_) {
        slot->complete(IngestDelivery::failed);
        return slot;
    }
    // Slots already released are removed here, so the list does not grow with every payload.
    std::erase_if(slots_, [](const std::weak_ptr<Slot>& held) { return held.expired(); });
    slots_.push_back(slot);
    return slot;
}

void IngestDeliveryGate::close() {
    std::vector<std::weak_ptr<Slot>> open;
    {
        const std::lock_guard lock(mutex_);
        isClosed_ = true;
        open.swap(slots_);
    }
    for (const auto& held : open) {
        if (const auto slot = held.lock()) {
            slot->complete(IngestDelivery::failed);
        }
    }
}

}  // namespace orvane
