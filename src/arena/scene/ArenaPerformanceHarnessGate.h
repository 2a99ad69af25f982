#pragma once

#include <optional>
#include <string_view>

namespace orvane {

// Whether the launch asks for the arena performance harness instead of the
// normal window: ORVANE_ARENA_PERF exactly "1", no trimming or case folding.
struct ArenaPerformanceHarnessGate {
    static bool isRequested(std::optional<std::string_view> value);
    // Reads the process environment on every call.
    static bool isRequestedAtLaunch();
};

}  // namespace orvane
