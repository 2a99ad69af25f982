#include "model/ingest/IngestDeliveryGate.h"

#include <algorithm>

namespace orvane {

void IngestDeliveryGate::Slot::complete(IngestDelivery delivery) {
    {
        const std::lock_guard lock(mutex_);
        if (outcome_) {
            return;
        }
        outcome_ = delivery;
    }
    completed_.notify_all();
}

IngestDelivery IngestDeliveryGate::Slot::wait(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    if (!completed_.wait_for(lock, limit, [this] { return outcome_.has_value(); })) {
        return IngestDelivery::failed;
    }
    return *outcome_;
}

std::shared_ptr<IngestDeliveryGate::Slot> IngestDeliveryGate::open() {
    auto slot = std::make_shared<Slot>();
    const std::lock_guard lock(mutex_);
    if (isClosed_) {
        slot->complete(IngestDelivery::failed);
        return slot;
    }
    std::erase_if(slots_, [](const std::weak_ptr<Slot>& held) { return held.expired(); });
    slots_.push_back(slot);
    return slot;
}

void IngestDeliveryGate::close() {
    std::vector<std::weak_ptr<Slot>> waiting;
    {
        const std::lock_guard lock(mutex_);
        isClosed_ = true;
        waiting.swap(slots_);
    }
    for (const auto& held : waiting) {
        if (const auto slot = held.lock()) {
            slot->complete(IngestDelivery::failed);
        }
    }
}

}  // namespace orvane
