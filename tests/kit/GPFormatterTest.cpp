/*
 * Compares GPFormatter's amount text and hourly rate with one shared table. The table runs twice,
 * first under the current C locale and then under a German one, so both runs must give identical
 * text.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <limits>
#include <string>

#include "kit/GPFormatter.h"

namespace orvane {
namespace {

struct AmountCase {
    std::int64_t amount;
    const char* text;
    const char* rate;
};

// The unit is chosen before rounding, so 999'500 reads 1000K and not 1.0M. Exact ties go to the
// even digit: 1'500 and 2'500 both give 2K, and 1'250'000 gives 1.2M. 1'050'000 gives 1.1M, as the
// double nearest 1.05 lies just above it. The minimum int64 has no positive counterpart in that
// type, so plain negation cannot supply its magnitude.
constexpr AmountCase amountCases[] = {
    {0, "0 gp", "0/hr"},
    {999, "999 gp", "999/hr"},
    {-999, "-999 gp", "-999/hr"},
    {1'000, "1K gp", "1K/hr"},
    {1'499, "1K gp", "1K/hr"},
    {1'500, "2K gp", "2K/hr"},
    {2'500, "2K gp", "2K/hr"},
    {-1'500, "-2K gp", "-2K/hr"},
    {999'499, "999K gp", "999K/hr"},
    {999'500, "1000K gp", "1000K/hr"},
    {1'000'000, "1.0M gp", "1.0M/hr"},
    {1'050'000, "1.1M gp", "1.1M/hr"},
    {1'250'000, "1.2M gp", "1.2M/hr"},
    {-2'500'000, "-2.5M gp", "-2.5M/hr"},
    {123'456'789, "123.5M gp", "123.5M/hr"},
    {2'147'483'647, "2147.5M gp", "2147.5M/hr"},
    {std::numeric_limits<std::int64_t>::max(), "9223372036854.8M gp", "9223372036854.8M/hr"},
    {std::numeric_limits<std::int64_t>::min(), "-9223372036854.8M gp", "-9223372036854.8M/hr"},
};

void expectTable() {
    for (const AmountCase& c : amountCases) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(GPFormatter::string(c.amount), c.text);
        EXPECT_EQ(GPFormatter::gpPerHour(c.amount), c.rate);
    }
}

TEST(GPFormatterTest, BandsByMagnitudeAndKeepsTheSign) { expectTable(); }

TEST(GPFormatterTest, IgnoresTheProcessLocale) {
    // Copied into a string because a later setlocale call may overwrite the buffer behind the
    // returned pointer.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
        GTEST_SKIP() << "de_DE.UTF-8 locale not installed";
    }
    // German writes a decimal comma, so locale-aware formatting would turn 1.0M into 1,0M and
    // fail. The checks inside are non-fatal, so the locale is restored below even after a
    // mismatch.
    expectTable();
    std::setlocale(LC_ALL, previous.c_str());
}

}  // namespace
}  // namespace orvane
