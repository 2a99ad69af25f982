#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "storage/content/ShortPrefixSearch.h"

namespace orvane {
namespace {

// Only a lone ASCII letter or digit has a ranked list; anything else must
// reach the full-text table, or it would be answered with the wrong hits.
TEST(ShortPrefixSearch, KeysOnlyALoneAsciiLetterOrDigit) {
    const struct {
        std::string text;
        std::optional<std::string> key;
    } cases[] = {
        {"s", "s"},         {"S", "s"},          {"  z\t", "z"},       {"7", "7"},
        {"sh", std::nullopt}, {"s d", std::nullopt}, {"", std::nullopt},   {"   ", std::nullopt},
        {"#", std::nullopt},  {"\"", std::nullopt},  {"\xC3\xA9", std::nullopt},  // é
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(ShortPrefixSearch::key(testCase.text), testCase.key) << testCase.text;
    }
}

}  // namespace
}  // namespace orvane
