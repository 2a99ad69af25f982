/*
 * Table tests for three text readers: event names to slugs, ISO durations to seconds, and loosely
 * typed JSON values to integers and flags. Each row pairs an input with its result, and the input
 * is streamed into the failure message to identify the row. An empty optional in a table means the
 * reader must refuse the input rather than fall back to a default.
 */
#include <gtest/gtest.h>

#include "events/EventSlug.h"
#include "events/IsoDuration.h"
#include "events/LenientJson.h"
#include "foundation/Json.h"

namespace orvane {
namespace {

TEST(EventSlug, FoldsDiacriticsAndJoinsWordsWithHyphens) {
    // A run of spaces and punctuation yields one hyphen between words and none at the ends, while
    // an apostrophe vanishes without splitting the word: "K'ril" becomes "kril".
    const std::pair<const char*, const char*> cases[] = {
        {"Chambers of Xeric: Challenge Mode", "chambers-of-xeric-challenge-mode"},
        {"Tombs of Amascut: Expert Mode", "tombs-of-amascut-expert-mode"},
        {"K'ril Tsutsaroth", "kril-tsutsaroth"},
        {"Vet\u2019ion", "vetion"},
        {"Cr\u00e8me Br\u00fbl\u00e9e", "creme-brulee"},
        {"Cre\u0300me", "creme"},  // already decomposed
        {" Lumbridge & Draynor ", "lumbridge-draynor"},
        {"TzKal-Zuk", "tzkal-zuk"},
        {"Barrows 2", "barrows-2"},
        {"\u00C5SGARNIA", "asgarnia"},
        {"\u65E5\u672C 2", "\u65E5\u672C-2"},  // letters of any script stay
        {"!!!", ""},
        {"", ""},
    };
    for (const auto& [name, slug] : cases) {
        EXPECT_EQ(EventSlug::make(name), slug) << name;
    }
}

TEST(IsoDuration, ReadsTheTimePart) {
    // The first row is 3600 + 120 + 3.5. An unreadable component is skipped, so "PTxM5S" still
    // gives 5, but a day part or lower case refuses the whole text. In the last row 1.7e308 fits a
    // double, and only multiplying it by 3600 overflows.
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"PT1H2M3.5S", 3723.5},       {"PT1M2.4S", 62.4},     {"PT45S", 45.0},          {"PT2M", 120.0},
        {"PT46M34S", 2794.0},         {"PTxM5S", 5.0},        {"PT1e1S", 10.0},         {"PT", std::nullopt},
        {"P1DT2H", std::nullopt},     {"pt1m", std::nullopt}, {"PTinfS", std::nullopt}, {"PT1e400S", std::nullopt},
        {"PT1.7e308H", std::nullopt},
    };
    for (const auto& [text, seconds] : cases) {
        const auto read = IsoDuration::seconds(text);
        // ASSERT ends the test on a mismatch, so *read below is never taken from an empty
        // optional.
        ASSERT_EQ(read.has_value(), seconds.has_value()) << text;
        if (seconds) {
            EXPECT_DOUBLE_EQ(*read, *seconds) << text;
        }
    }
}

TEST(LenientJson, IntegersAreRangeCheckedBeforeConversion) {
    // Numbers are cut toward zero, so -7.9 gives -7, while strings must be whole integers and
    // "1.0" is refused. 9223372036854775808 is 2^63, one more than INT64_MAX; converting such a
    // value from floating point without a check would be undefined behaviour.
    const std::pair<const char*, std::optional<std::int64_t>> cases[] = {
        {"42", 42},
        {"7.9", 7},
        {"-7.9", -7},
        {"true", 1},
        {"\"+12\"", 12},
        {"\"-9223372036854775808\"", INT64_MIN},
        {"9223372036854775807", INT64_MAX},
        {"9223372036854775808", std::nullopt},
        {"\"9223372036854775808\"", std::nullopt},
        {"1e30", std::nullopt},
        {"-1e30", std::nullopt},
        {"9.3e18", std::nullopt},
        {"\" 12\"", std::nullopt},
        {"\"1.0\"", std::nullopt},
        {"\"-\"", std::nullopt},
        {"\"\"", std::nullopt},
        {"null", std::nullopt},
        {"[1]", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        const Json value = Json::parse(text);
        EXPECT_EQ(lenient::integer(&value), expected) << text;
    }
    // A null pointer is a different input from the JSON null in the table, and gives the same
    // empty result.
    EXPECT_EQ(lenient::integer(nullptr), std::nullopt);
}

TEST(LenientJson, FlagsAcceptNumbersAndWords) {
    // The two readers differ on purpose: 0.5 is a true number but no word, and the string "1" is a
    // word but no number.
    const std::tuple<const char*, std::optional<bool>, std::optional<bool>> cases[] = {
        // value, numericFlag, wordFlag
        {"true", true, true},
        {"0", false, false},
        {"2", true, true},
        {"0.5", true, std::nullopt},
        {"\"yes\"", std::nullopt, true},
        {"\"FALSE\"", std::nullopt, false},
        {"\"1\"", std::nullopt, true},
        {"\"y\"", std::nullopt, std::nullopt},
        {"null", std::nullopt, std::nullopt},
    };
    for (const auto& [text, numeric, word] : cases) {
        const Json value = Json::parse(text);
        EXPECT_EQ(lenient::numericFlag(&value), numeric) << text;
        EXPECT_EQ(lenient::wordFlag(&value), word) << text;
    }
}

}  // namespace
}  // namespace orvane
