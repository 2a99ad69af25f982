/*
 * Reads JSON values strictly, turning a mismatch into a JsonDecodingError. Access is layered:
 * member finds a value and folds absent and null together, the "as" functions check its type and
 * convert it, and the "require" and "optional" families combine the two. When nothing is found,
 * the first family throws and the second returns nothing. A present value of the wrong type throws
 * in both.
 */
#include "foundation/JsonDecoding.h"

#include <limits>

#include "foundation/Json.h"

namespace orvane::json {

namespace {

std::string name(std::string_view what) { return std::string(what); }

}  // namespace

Json parse(std::string_view text) {
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::exception& error) {
        // Not only syntax: a number too large for a double is refused too.
        throw JsonDecodingError({}, std::string("invalid JSON: ") + error.what());
    }
}

std::optional<Json> tryParse(std::string_view text) {
    // With exceptions turned off, the parser marks a failed result as discarded, which is distinct
    // from a valid JSON null.
    Json value = Json::parse(text.begin(), text.end(), nullptr, false);
    if (value.is_discarded()) {
        return std::nullopt;
    }
    return value;
}

std::string dumpCompact(const Json& value) {
    // nlohmann never escapes "/" and keeps object keys sorted.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

const Json& requireObject(const Json& value, std::string_view what) {
    if (!value.is_object()) {
        throw JsonDecodingError(name(what), "expected an object");
    }
    return value;
}

const Json& requireArray(const Json& value, std::string_view what) {
    if (!value.is_array()) {
        throw JsonDecodingError(name(what), "expected an array");
    }
    return value;
}

// The pointer leads into the object, so it must not outlive it. A value that is no object throws
// an error with an empty key, because no name is passed on to requireObject.
const Json* member(const Json& object, std::string_view key) {
    requireObject(object);
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) {
        return nullptr;
    }
    return &*it;
}

const Json& requireMember(const Json& object, std::string_view key) {
    const Json* value = member(object, key);
    if (value == nullptr) {
        throw JsonDecodingError(name(key), "required value is missing");
    }
    return *value;
}

std::string asString(const Json& value, std::string_view what) {
    if (!value.is_string()) {
        throw JsonDecodingError(name(what), "expected a string");
    }
    return value.get<std::string>();
}

std::int64_t asInt(const Json& value, std::string_view what) {
    // nlohmann stores non-negative parsed integers as unsigned, so that form is checked first; a
    // plain conversion would turn 9223372036854775808 negative.
    if (value.is_number_unsigned()) {
        const auto unsignedValue = value.get<std::uint64_t>();
        if (unsignedValue > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            throw JsonDecodingError(name(what), "integer out of range");
        }
        return static_cast<std::int64_t>(unsignedValue);
    }
    // Reals are refused even when whole: 5.0 is no integer here.
    if (!value.is_number_integer()) {
        throw JsonDecodingError(name(what), "expected an integer");
    }
    return value.get<std::int64_t>();
}

double asDouble(const Json& value, std::string_view what) {
    // Integers pass too; beyond 2^53 the conversion may round.
    if (!value.is_number()) {
        throw JsonDecodingError(name(what), "expected a number");
    }
    return value.get<double>();
}

bool asBool(const Json& value, std::string_view what) {
    if (!value.is_boolean()) {
        throw JsonDecodingError(name(what), "expected true or false");
    }
    return value.get<bool>();
}

// The key serves twice, for the lookup and as the name in a type error.
std::string requireString(const Json& object, std::string_view key) {
    return asString(requireMember(object, key), key);
}
std::int64_t requireInt(const Json& object, std::string_view key) { return asInt(requireMember(object, key), key); }
double requireDouble(const Json& object, std::string_view key) { return asDouble(requireMember(object, key), key); }
bool requireBool(const Json& object, std::string_view key) { return asBool(requireMember(object, key), key); }

std::optional<std::string> optionalString(const Json& object, std::string_view key) {
    const Json* value = member(object, key);
    return value ? std::optional(asString(*value, key)) : std::nullopt;
}

std::optional<std::int64_t> optionalInt(const Json& object, std::string_view key) {
    const Json* value = member(object, key);
    return value ? std::optional(asInt(*value, key)) : std::nullopt;
}

std::optional<double> optionalDouble(const Json& object, std::string_view key) {
    const Json* value = member(object, key);
    return value ? std::optional(asDouble(*value, key)) : std::nullopt;
}

std::optional<bool> optionalBool(const Json& object, std::string_view key) {
    const Json* value = member(object, key);
    return value ? std::optional(asBool(*value, key)) : std::nullopt;
}

std::optional<std::int64_t> optionalNonNegativeInt(const Json& object, std::string_view key) {
    const auto value = optionalInt(object, key);
    // -1 and other negatives become absent and 0 stays; a wrong type has already thrown in
    // optionalInt.
    return value && *value >= 0 ? value : std::nullopt;
}

}  // namespace orvane::json
