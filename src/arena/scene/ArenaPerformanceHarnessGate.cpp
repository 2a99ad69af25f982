/*
 * Decides from one environment variable whether the harness runs.
 */
#include "arena/scene/ArenaPerformanceHarnessGate.h"

#include <cstdlib>

namespace orvane {

bool ArenaPerformanceHarnessGate::isRequested(std::optional<std::string_view> value) { return value == "1"; }

bool ArenaPerformanceHarnessGate::isRequestedAtLaunch() {
    const char* value = std::getenv("ORVANE_ARENA_PERF");
    // An unset variable becomes an empty optional, because a string_view must not be built from a
    // null pointer.
    return isRequested(value != nullptr ? std::optional<std::string_view>(value) : std::nullopt);
}

}  // namespace orvane
