#pragma once

namespace orvane {

enum class ServiceReachabilityStatus { unknown, reachable, unreachable };

}  // namespace orvane
