/*
 * Checks a parser that takes an optional sign followed by ASCII digits and refuses everything
 * else, with no trimming and no partial result: 13 followed by a space gives no value, not 13.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "foundation/StrictInteger.h"

namespace orvane {
namespace {

TEST(StrictInteger, TakesOnlyASignAndDigitsWithinSixtyFourBits) {
    constexpr auto max = std::numeric_limits<std::int64_t>::max();
    constexpr auto min = std::numeric_limits<std::int64_t>::min();
    // The limits are tested from both sides. The lowest value has a magnitude one above the
    // highest, so reading the digits as a positive 64-bit number and negating it afterwards would
    // wrongly refuse -9223372036854775808.
    const struct {
        const char* text;
        std::optional<std::int64_t> value;
    } cases[] = {
        {"12", 12},
        {"+7", 7},
        {"-3", -3},
        {"-0", 0},
        {"007", 7},
        {"9223372036854775807", max},
        {"-9223372036854775808", min},
        {"9223372036854775808", std::nullopt},
        {"-9223372036854775809", std::nullopt},
        {"", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"+-3", std::nullopt},
        {"--3", std::nullopt},
        {"\"13\"", std::nullopt},
        {" 13", std::nullopt},
        {"13 ", std::nullopt},
        {"1 3", std::nullopt},
        {"13.0", std::nullopt},
        {"1e3", std::nullopt},
        {"0x1F", std::nullopt},
        {"true", std::nullopt},
        {"null", std::nullopt},
        {"\xd9\xa3", std::nullopt},  // an Arabic-Indic digit is not ASCII
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StrictInteger::parse(c.text), c.value) << c.text;
    }
}

}  // namespace
}  // namespace orvane
