/*
 * Checks that whitespace, including no-break and em spaces, is trimmed from both ends while inner
 * runs stay, and that text made only of whitespace becomes empty.
 */
#include <gtest/gtest.h>

#include "foundation/WhitespaceTrimming.h"

namespace orvane {
namespace {

TEST(WhitespaceTrimmingTest, TrimsUnicodeWhiteSpaceAtBothEnds) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"  Tank\n", "Tank"},
        {"\u00A0Max hit\u2003", "Max hit"},  // no-break and em spaces
        {"in  side", "in  side"},
        {" \t\r\n ", ""},
        {"", ""},
    };
    for (const auto& [text, trimmed] : cases) {
        EXPECT_EQ(trimmedWhitespace(text), trimmed) << text;
    }
}

}  // namespace
}  // namespace orvane
