#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/JsonDecodingError.h"
#include "foundation/JsonFwd.h"

// Strict decoding shared by every JSON decoder of the application:
// required keys must be present and non-null; integers come only from JSON
// integers; doubles from integers or reals; booleans only from true/false;
// unknown keys are ignored; null on an optional key means absent.
// Every failure is a JsonDecodingError naming the key.
namespace orvane::json {

// Parses text; a syntax error becomes a JsonDecodingError.
Json parse(std::string_view text);
// Parses text; nothing on a syntax error.
std::optional<Json> tryParse(std::string_view text);

// Compact text with sorted keys; "/" is never escaped.
std::string dumpCompact(const Json& value);

const Json& requireObject(const Json& value, std::string_view what = {});
const Json& requireArray(const Json& value, std::string_view what = {});

// The member, or nullptr when it is absent or null. The value must be an object.
const Json* member(const Json& object, std::string_view key);
const Json& requireMember(const Json& object, std::string_view key);

// Value forms, for array elements and members already looked up.
std::string asString(const Json& value, std::string_view what = {});
std::int64_t asInt(const Json& value, std::string_view what = {});
double asDouble(const Json& value, std::string_view what = {});
bool asBool(const Json& value, std::string_view what = {});

std::string requireString(const Json& object, std::string_view key);
std::int64_t requireInt(const Json& object, std::string_view key);
double requireDouble(const Json& object, std::string_view key);
bool requireBool(const Json& object, std::string_view key);

std::optional<std::string> optionalString(const Json& object, std::string_view key);
std::optional<std::int64_t> optionalInt(const Json& object, std::string_view key);
std::optional<double> optionalDouble(const Json& object, std::string_view key);
std::optional<bool> optionalBool(const Json& object, std::string_view key);
// For services that send -1 for "none": a negative integer is absent too.
std::optional<std::int64_t> optionalNonNegativeInt(const Json& object, std::string_view key);

}  // namespace orvane::json
