/*
 * Fixes the rules for reading typed values out of parsed JSON and for writing it back compactly.
 * Text goes through parse, or through tryParse where a failure should be an empty result, and the
 * typed readers then take one key each. Failures to parse and failures to read a key surface as
 * the same exception type.
 */
#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(JsonDecoding, RequiredAndOptionalRules) {
    // The value of big is 2^64 - 1, valid JSON but above the signed 64-bit range, so requireInt
    // has to refuse it below.
    const Json object = json::parse(R"({"i": 3, "big": 18446744073709551615, "r": 2.5, "b": true, "s": "x",
                                        "n": null, "istr": "3", "ib": 1})");
    EXPECT_EQ(json::requireInt(object, "i"), 3);
    // An integer may be read as a double, but not the reverse: 2.5 under r is refused as an int,
    // never truncated.
    EXPECT_DOUBLE_EQ(json::requireDouble(object, "i"), 3.0);
    EXPECT_DOUBLE_EQ(json::requireDouble(object, "r"), 2.5);
    EXPECT_TRUE(json::requireBool(object, "b"));
    EXPECT_EQ(json::requireString(object, "s"), "x");
    EXPECT_EQ(json::optionalInt(object, "n"), std::nullopt);
    EXPECT_EQ(json::optionalString(object, "absent"), std::nullopt);

    const char* failing[] = {"r", "istr", "big", "n", "absent"};
    for (const char* key : failing) {
        EXPECT_THROW(json::requireInt(object, key), JsonDecodingError) << key;
    }
    EXPECT_THROW(json::requireBool(object, "ib"), JsonDecodingError);
    EXPECT_THROW(json::requireString(object, "i"), JsonDecodingError);
    // Optional excuses a null or absent key only; a value of the wrong type still throws.
    EXPECT_THROW(json::optionalInt(object, "r"), JsonDecodingError);
}

TEST(JsonDecoding, ErrorsNameTheKey) {
    const Json object = json::parse(R"({"level": "high"})");
    try {
        json::requireInt(object, "level");
        FAIL();
    } catch (const JsonDecodingError& error) {
        EXPECT_EQ(error.key(), "level");
        EXPECT_NE(std::string(error.what()).find("level"), std::string::npos);
    }
}

TEST(JsonDecoding, CompactOutputIsSortedAndKeepsSlashes) {
    const Json object = json::parse(R"({"b": 1, "a": "x/y", "c": {"z": [1, 2], "y": null}})");
    EXPECT_EQ(json::dumpCompact(object), R"({"a":"x/y","b":1,"c":{"y":null,"z":[1,2]}})");
}

TEST(JsonDecoding, ParseFailures) {
    EXPECT_THROW(json::parse("{"), JsonDecodingError);
    EXPECT_FALSE(json::tryParse("not json").has_value());
    EXPECT_THROW(json::requireInt(json::parse("[1]"), "i"), JsonDecodingError);
}

TEST(JsonDecoding, NumberBeyondADoubleIsAParseFailure) {
    // Both are grammatical JSON, but a double ends near 1.8e308. They must fail at parsing, not
    // come through as infinity.
    for (const char* text : {"[1e999]", "{\"n\":-1e400}"}) {
        EXPECT_THROW(json::parse(text), JsonDecodingError) << text;
        EXPECT_FALSE(json::tryParse(text).has_value()) << text;
    }
}

}  // namespace
}  // namespace orvane
