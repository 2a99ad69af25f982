#pragma once

#include <optional>

#include "features/settings/ServiceReachability.h"

namespace orvane {

// What processing one bank capture event tells the application model.
struct BankSnapshotProcessResult {
    // Stored, or failed in the store or the prices service.
    bool didFinish = false;
    // The prices service's state when it was asked.
    std::optional<ServiceReachability> reachability;

    static BankSnapshotProcessResult noop() { return {}; }

    friend bool operator==(const BankSnapshotProcessResult&, const BankSnapshotProcessResult&) = default;
};

}  // namespace orvane
