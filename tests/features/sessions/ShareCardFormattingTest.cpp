/*
 * Pins down the exact strings that three formatting functions return for wealth, personal best
 * times and trend medians. Three tables pair an input with its expected text, and one helper walks
 * all of them. Two tests call that helper, first under the process locale as it stands and then
 * under a German one, so a decimal comma or digit grouping taken from the C locale would fail the
 * second.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "features/sessions/ShareCardFormatting.h"

namespace orvane {
namespace {

struct WealthCase {
    std::int64_t amount;
    const char* text;
};
struct SecondsCase {
    double seconds;
    const char* text;
};

constexpr double shareCardNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double shareCardInf = std::numeric_limits<double>::infinity();

// The suffix follows the size before rounding: 999'999 is still below a million, so it is divided
// by 1'000 and prints as 1000.0K. The 64-bit minimum has no positive counterpart, so negating it
// as an integer would overflow.
const WealthCase wealthCases[] = {
    {0, "0"},
    {999, "999"},
    {1'000, "1.0K"},
    {1'500, "1.5K"},
    {999'999, "1000.0K"},
    {1'000'000, "1.0M"},
    {2'345'678, "2.3M"},
    {1'000'000'000, "1.0B"},
    {-2'500, "-2.5K"},
    {-999, "-999"},
    {std::numeric_limits<std::int64_t>::min(), "-9223372036.9B"},
    {std::numeric_limits<std::int64_t>::max(), "9223372036.9B"},
};

// Rounding to whole seconds comes before the split into fields, so 3599.5 becomes 3600 and carries
// into 1:00:00.
const SecondsCase timeCases[] = {
    {0, "0:00"},
    {59.4, "0:59"},
    {59.5, "1:00"},
    {83, "1:23"},
    {307, "5:07"},
    {3599.4, "59:59"},
    {3599.5, "1:00:00"},
    {3723, "1:02:03"},
    {36'000, "10:00:00"},
    {-5, "0:00"},
    {-0.4, "0:00"},
    {shareCardNaN, "0:00"},
    {-shareCardInf, "0:00"},
    // Clamped to the largest 64-bit second count.
    {shareCardInf, "2562047788015215:30:07"},
    {1e300, "2562047788015215:30:07"},
};

const SecondsCase medianCases[] = {
    {12, "12"},
    {12.5, "12.5"},
    {7.26, "7.3"},
    {0, "0"},
    {-3, "-3"},
    {-0.0, "0"},
    {shareCardNaN, "nan"},
    {shareCardInf, "inf"},
    {-shareCardInf, "-inf"},
    {1e20, "100000000000000000000"},
};

void expectShareCardFormats() {
    for (const WealthCase& c : wealthCases) {
        // Both tests share this helper, so a failure's line number alone would not tell which row
        // broke.
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(ShareCardFormatting::roundedWealth(c.amount), c.text);
    }
    for (const SecondsCase& c : timeCases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(ShareCardFormatting::personalBestTime(c.seconds), c.text);
    }
    for (const SecondsCase& c : medianCases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(ShareCardFormatting::attemptTrendMedian(c.seconds), c.text);
    }
}

TEST(ShareCardFormattingTest, WritesTheTableOfForms) { expectShareCardFormats(); }

TEST(ShareCardFormattingTest, IgnoresAGermanProcessLocale) {
    // Copied into a string because a later setlocale call may overwrite the buffer this query
    // returns.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
        GTEST_SKIP() << "de_DE.UTF-8 locale not installed";
    }
    expectShareCardFormats();
    std::setlocale(LC_ALL, previous.c_str());
}

}  // namespace
}  // namespace orvane
