/*
 * Checks that a string counts as a URL only with a well-formed scheme, a colon, something after
 * it, and no spaces or control characters.
 */
#include <gtest/gtest.h>

#include "foundation/URLText.h"

namespace orvane {
namespace {

TEST(URLText, AcceptsOnlyCompleteURLs) {
    struct Case {
        const char* text;
        bool valid;
    };
    // A scheme starts with a letter and may go on with letters, digits, plus, hyphen or dot, so
    // a+b-c.d passes while 1http and ht_tp fail.
    const Case cases[] = {
        {"https://oldschool.runescape.wiki/w/Abyssal_whip", true},
        {"mailto:someone@example.com", true},
        {"a+b-c.d:x", true},
        {"", false},
        {"https:", false},
        {"wiki/Whip", false},
        {"1http://x", false},
        {":x", false},
        {"https://x/a b", false},
        {"https://x/\tb", false},
        {"https://x/\x7f", false},
        {" https://x", false},
        {"ht_tp://x", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(url::isValid(c.text), c.valid) << c.text;
    }
}

}  // namespace
}  // namespace orvane
