/*
 * Checks helpers for text that goes to or comes from the web: percent-encoding of query values,
 * trimming of Unicode whitespace and validation of UTF-8. They work on UTF-8 bytes but must
 * respect whole characters.
 */
#include <gtest/gtest.h>

#include "foundation/PercentEncoding.h"
#include "foundation/UnicodeWhitespace.h"
#include "foundation/Utf8Validation.h"

namespace orvane {
namespace {

TEST(PercentEncoding, KeepsOnlyUnreservedCharacters) {
    EXPECT_EQ(percentEncodedQueryValue("Some Player"), "Some%20Player");
    EXPECT_EQ(percentEncodedQueryValue("a-b_c.d~e"), "a-b_c.d~e");
    // The percent sign is encoded too, as %25; left alone, it would be read as the start of an
    // escape.
    EXPECT_EQ(percentEncodedQueryValue("x&player=y#z+1/%"), "x%26player%3Dy%23z%2B1%2F%25");
    // Encoding goes byte by byte: ë is C3 AB in UTF-8 and so becomes two escapes.
    EXPECT_EQ(percentEncodedQueryValue("Zoë"), "Zo%C3%AB");
}

TEST(UnicodeWhitespace, TrimsUnicodeSpacesAndLineBreaksAtBothEnds) {
    EXPECT_EQ(whitespace::trim("  Some Player\t\n"), "Some Player");
    EXPECT_EQ(whitespace::trim("\u00A0\u3000Zoë\u2028"), "Zoë");
    EXPECT_EQ(whitespace::trim("a b"), "a b");
    EXPECT_EQ(whitespace::trim("\u00A0Max hit\u2003"), "Max hit");
    EXPECT_EQ(whitespace::trim("in  side"), "in  side");
    EXPECT_TRUE(whitespace::isBlank(""));
    EXPECT_TRUE(whitespace::isBlank(" \t\r\n\u00A0"));
    EXPECT_FALSE(whitespace::isBlank(" _ "));
}

TEST(UnicodeWhitespace, TrimSpacesKeepsLineBreaks) {
    EXPECT_EQ(whitespace::trimSpaces(" \t\u00A0Zoë\u2003 "), "Zoë");
    EXPECT_EQ(whitespace::trimSpaces("\n a \r\n"), "\n a \r\n");
    // The line separator stops the trim from the left, while the space and tab after it are
    // removed from the right.
    EXPECT_EQ(whitespace::trimSpaces("\u2028 \t"), "\u2028");
    EXPECT_EQ(whitespace::trimSpaces(" \t "), "");
    EXPECT_EQ(whitespace::trimSpaces("é"), "é");
}

TEST(Utf8Validation, RejectsIllFormedSequences) {
    EXPECT_TRUE(isValidUtf8(""));
    EXPECT_TRUE(isValidUtf8("plain {\"a\":1}"));
    EXPECT_TRUE(isValidUtf8("Zoë \xF0\x9F\x98\x80"));
    // In order: a byte UTF-8 never uses, a lead byte with no continuation, an overlong slash, the
    // surrogate U+D800, U+110000 just past the last code point, and a stray continuation byte.
    for (const char* bad : {"\xFF", "\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "ok\x80"}) {
        EXPECT_FALSE(isValidUtf8(bad)) << bad;
    }
}

}  // namespace
}  // namespace orvane
