#pragma once

#include <optional>
#include <string>

#include "features/settings/ServiceReachabilityStatus.h"
#include "foundation/Instant.h"

namespace orvane {

// The last known state of an outside service, for the diagnostics panel.
struct ServiceReachability {
    ServiceReachabilityStatus status = ServiceReachabilityStatus::unknown;
    std::optional<Instant> checkedAt;
    std::optional<std::string> detail;

    static ServiceReachability unknown() { return {}; }

    friend bool operator==(const ServiceReachability&, const ServiceReachability&) = default;
};

}  // namespace orvane
