/*
 * Checks that a test host is recognised only by the exact value "1" of one environment variable,
 * read through a function passed in.
 */
#include "features/shell/TestHostDetection.h"

#include <gtest/gtest.h>

#include <map>

namespace orvane {
namespace {

TEST(TestHostDetection, OnlyTheExactFlagMakesATestHost) {
    const std::vector<std::pair<std::optional<std::string>, bool>> cases{
        {"1", true}, {"0", false}, {"true", false}, {"", false}, {" 1", false}, {std::nullopt, false},
    };
    for (const auto& [value, expected] : cases) {
        // The init-capture is needed because C++17 lambdas cannot capture a structured binding by
        // name.
        const auto environment = [&value = value](std::string_view name) -> std::optional<std::string> {
            return name == "ORVANE_UNIT_TESTING" ? value : std::nullopt;
        };
        EXPECT_EQ(TestHostDetection::isRunningTests(environment), expected) << value.value_or("(unset)");
    }
}

}  // namespace
}  // namespace orvane
