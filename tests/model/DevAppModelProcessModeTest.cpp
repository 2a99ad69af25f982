/*
 * Sets ORVANE_UNIT_TESTING to one table value after another, asks DevAppModel::processMode for the
 * mode, and puts the variable back as it was found.
 */
#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "model/DevAppModel.h"

namespace orvane {
namespace {

// The model and the window must agree on what a test host is: only "1" counts.
TEST(DevAppModelProcessMode, OnlyTheValueOneMeansTestHost) {
    const char* saved = std::getenv("ORVANE_UNIT_TESTING");
    // Copied into a string because the pointer from getenv may be left dangling or changed by the
    // setenv and unsetenv calls below.
    const std::optional<std::string> previous = saved ? std::optional<std::string>(saved) : std::nullopt;
    struct Case {
        std::optional<std::string> value;
        // Preview wins over the variable: the last case has "1" and true and expects preview, not
        // testHost.
        bool preview;
        DevAppModelMode expected;
    };
    for (const auto& [value, preview, expected] : std::vector<Case>{
             {"1", false, DevAppModelMode::testHost},
             {"0", false, DevAppModelMode::normal},
             {"", false, DevAppModelMode::normal},
             {"true", false, DevAppModelMode::normal},
             {std::nullopt, false, DevAppModelMode::normal},
             {"1", true, DevAppModelMode::preview},
         }) {
        if (value) {
            setenv("ORVANE_UNIT_TESTING", value->c_str(), 1);
        } else {
            // Unset and empty are separate cases, so nullopt removes the variable instead of
            // writing "".
            unsetenv("ORVANE_UNIT_TESTING");
        }
        EXPECT_EQ(DevAppModel::processMode(preview), expected) << value.value_or("(unset)");
    }
    if (previous) {
        setenv("ORVANE_UNIT_TESTING", previous->c_str(), 1);
    } else {
        unsetenv("ORVANE_UNIT_TESTING");
    }
}

}  // namespace
}  // namespace orvane
