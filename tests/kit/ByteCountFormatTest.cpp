/*
 * Runs a table of byte counts through formatByteCount and compares the exact text: units step by
 * 1000, bytes and KB have no decimals, MB has one and GB has two.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kit/ByteCountFormat.h"

namespace orvane {
namespace {

TEST(ByteCountFormat, DecimalUnitsWithTheirOwnPrecision) {
    // One byte decides the unit near a boundary: 999'949'999 rounds to 999.9 MB, while 999'950'000
    // would round to 1000.0 MB and so becomes 1.00 GB. Negative counts read the same as zero.
    const std::vector<std::pair<std::int64_t, std::string>> cases = {
        {0, "Zero KB"},
        {1, "1 byte"},
        {999, "999 bytes"},
        {1'000, "1 KB"},
        {1'499, "1 KB"},
        {1'500, "2 KB"},
        {999'499, "999 KB"},
        // Rounds up to a thousand kilobytes: written in the next unit.
        {999'500, "1.0 MB"},
        {1'234'567, "1.2 MB"},
        {999'949'999, "999.9 MB"},
        {999'950'000, "1.00 GB"},
        {12'345'678'901, "12.35 GB"},
        {-5, "Zero KB"},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(formatByteCount(bytes), text) << bytes;
    }
}

}  // namespace
}  // namespace orvane
