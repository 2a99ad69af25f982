#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace orvane {

// Whether the process runs under a test host, where the window shows only a
// placeholder and starts nothing. Asked afresh each time, never cached.
struct TestHostDetection {
    using Environment = std::function<std::optional<std::string>(std::string_view name)>;

    // True when ORVANE_UNIT_TESTING is exactly "1"; any other value decides nothing.
    static bool isRunningTests(const Environment& environment);
    // The same over the process environment.
    static bool isRunningTests();
};

}  // namespace orvane
