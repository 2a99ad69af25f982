/*
 * Decides from one environment variable, read through a replaceable lookup function.
 */
#include "features/shell/TestHostDetection.h"

#include <cstdlib>

namespace orvane {

bool TestHostDetection::isRunningTests(const Environment& environment) {
    const auto flag = environment("ORVANE_UNIT_TESTING");
    return flag && *flag == "1";
}

bool TestHostDetection::isRunningTests() {
    return isRunningTests([](std::string_view name) -> std::optional<std::string> {
        // A string_view need not end in a null character, so getenv gets a std::string copy.
        const char* value = std::getenv(std::string(name).c_str());
        return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
    });
}

}  // namespace orvane
