#include "foundation/UnicodeCase.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

// Plain ASCII takes a shorter road than other text; both must agree with the
// root case rules.
TEST(UnicodeCase, LowersAndRaisesAsciiAndOtherScripts) {
    struct Case {
        const char* text;
        const char* lower;
        const char* upper;
    };
    for (const Case c : {Case{"", "", ""}, Case{"Dragon Scimitar (or) +2", "dragon scimitar (or) +2", "DRAGON SCIMITAR (OR) +2"},
                         Case{"\u00C5rhus Strasse", "\u00E5rhus strasse", "\u00C5RHUS STRASSE"},
                         Case{"stra\u00DFe", "stra\u00DFe", "STRASSE"},
                         Case{"\u0394\u03C1\u03AC\u03BA\u03BF\u03C2", "\u03B4\u03C1\u03AC\u03BA\u03BF\u03C2",
                              "\u0394\u03A1\u0386\u039A\u039F\u03A3"}}) {
        EXPECT_EQ(unicodeLowercased(c.text), c.lower) << c.text;
        EXPECT_EQ(unicodeUppercased(c.text), c.upper) << c.text;
    }
}

}  // namespace
}  // namespace orvane
