#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "foundation/EnumText.h"

namespace orvane {

// How the last probe or fetch of an outside service ended. The raw values
// are matched exactly: "Reachable" or "" read as no status.
enum class ServiceReachabilityStatus { unknown, reachable, unreachable };

template <>
struct EnumText<ServiceReachabilityStatus> {
    static constexpr std::array<std::pair<ServiceReachabilityStatus, std::string_view>, 3> values{{
        {ServiceReachabilityStatus::unknown, "unknown"},
        {ServiceReachabilityStatus::reachable, "reachable"},
        {ServiceReachabilityStatus::unreachable, "unreachable"},
    }};
};

}  // namespace orvane
