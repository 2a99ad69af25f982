/*
 * Pins down how a response normalises its headers when built and how the retry delay is read back
 * from them. Names are folded to lower case first, which lets the delay be found under a
 * mixed-case name and lets two responses compare equal whatever the case of the names.
 */
#include "foundation/HTTPTransportResponse.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(HTTPTransportResponse, StoresHeaderNamesLowerCased) {
    // Two spellings of one name fold to a single key, and the value listed last, b, is the one
    // kept.
    const HTTPTransportResponse response("{}", 200,
                                         {{"Retry-After", "5"}, {"Content-Type", "a"}, {"CONTENT-type", "b"}});
    EXPECT_EQ(response.headerFields(),
              (std::map<std::string, std::string>{{"content-type", "b"}, {"retry-after", "5"}}));
    EXPECT_EQ(response, HTTPTransportResponse("{}", 200, {{"retry-after", "5"}, {"content-type", "b"}}));
    EXPECT_NE(response, HTTPTransportResponse("{}", 201, {{"retry-after", "5"}, {"content-type", "b"}}));
}

TEST(HTTPTransportResponse, ReadsRetryAfterAsWholeSeconds) {
    const std::pair<const char*, std::optional<std::int64_t>> cases[] = {
        {"120", 120},
        {" 120\n", 120},
        {"\t120\r\n", 120},
        {"+5", 5},
        {"-5", -5},
        {"0", 0},
        {"9223372036854775807", INT64_MAX},
        {"1.5", std::nullopt},
        {"Wed, 21 Oct 2015 07:28:00 GMT", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"+-5", std::nullopt},
        {"12 0", std::nullopt},
        {"12345678901234567890", std::nullopt},
    };
    // 12345678901234567890 has only digits but is above INT64_MAX, so it gives no value instead of
    // a clamped one.
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(HTTPTransportResponse("", 429, {{"Retry-After", value}}).retryAfterSeconds(), expected)
            << "'" << value << "'";
    }
    EXPECT_EQ(HTTPTransportResponse("", 429, {}).retryAfterSeconds(), std::nullopt);
}

}  // namespace
}  // namespace orvane
