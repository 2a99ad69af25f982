/*
 * Checks that UUID text is parsed into sixteen bytes, written back in lower case and ordered
 * consistently with that text. Letter case is lost in parsing, so values from either spelling
 * compare equal.
 */
#include "foundation/Uuid.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(Uuid, ParsesEitherCaseAndWritesLowerCase) {
    const auto upper = Uuid::parse("0A1B2C3D-4E5F-6789-ABCD-EF0123456789");
    const auto lower = Uuid::parse("0a1b2c3d-4e5f-6789-abcd-ef0123456789");
    ASSERT_TRUE(upper);
    EXPECT_EQ(upper, lower);
    EXPECT_EQ(upper->text(), "0a1b2c3d-4e5f-6789-abcd-ef0123456789");
    // Bytes follow the order of the text: the first pair of digits is byte 0 and the last pair is
    // byte 15.
    EXPECT_EQ(upper->bytes()[0], 0x0a);
    EXPECT_EQ(upper->bytes()[15], 0x89);
}

TEST(Uuid, RefusesAnythingButTheHyphenatedForm) {
    // Each entry breaks one rule, such as missing hyphens, one digit too few or too many, an
    // underscore for a hyphen, or a g among the hex digits.
    for (const char* text :
         {"", "not-a-uuid", "0a1b2c3d4e5f6789abcdef0123456789", "0a1b2c3d-4e5f-6789-abcd-ef012345678",
          "0a1b2c3d-4e5f-6789-abcd-ef01234567890", "0a1b2c3d-4e5f-6789-abcd_ef0123456789",
          "0g1b2c3d-4e5f-6789-abcd-ef0123456789", "{a1b2c3d-4e5f-6789-abcd-ef0123456789}"}) {
        EXPECT_EQ(Uuid::parse(text), std::nullopt) << text;
    }
}

TEST(Uuid, OrdersLikeItsText) {
    const auto a = *Uuid::parse("00000000-0000-0000-0000-00000000000f");
    const auto b = *Uuid::parse("00000000-0000-0000-0000-0000000000F0");
    const auto c = *Uuid::parse("10000000-0000-0000-0000-000000000000");
    // These two differ only in the last byte, 0x0f against 0xf0.
    EXPECT_LT(a, b);
    EXPECT_LT(b, c);
    EXPECT_LT(a.text(), b.text());
}

}  // namespace
}  // namespace orvane
