/*
 * Reads a payload field as text, trying several keys in order and accepting strings before
 * numbers.
 */
#include "events/HeaderText.h"

#include <fmt/core.h>

#include "events/EventPayload.h"
#include "events/LenientJson.h"
#include "foundation/Json.h"

namespace orvane {

namespace {

std::optional<std::string> numberText(const Json& value) {
    switch (value.type()) {
        case Json::value_t::boolean:
            return value.get<bool>() ? "1" : "0";
        case Json::value_t::number_integer:
            return std::to_string(value.get<std::int64_t>());
        case Json::value_t::number_unsigned:
            return std::to_string(value.get<std::uint64_t>());
        case Json::value_t::number_float: {
            const double number = value.get<double>();
            // Whole doubles print without a fraction, so 3.0 gives "3" like the integer 3, while
            // 2.5 gives "2.5". Doubles beyond 64 bits fail truncatedInteger and are left to fmt.
            if (const auto whole = lenient::truncatedInteger(number); whole && static_cast<double>(*whole) == number) {
                return std::to_string(*whole);
            }
            return fmt::format("{}", number);
        }
        default:
            return std::nullopt;
    }
}

}  // namespace

std::optional<std::string> headerText(const Json* object, std::initializer_list<std::string_view> keys) {
    for (const auto key : keys) {
        const Json* value = payload::find(object, key);
        if (value == nullptr) {
            continue;
        }
        // An empty string yields nothing here or in numberText, so the search moves on to the next
        // key, as it does for null, arrays and objects.
        if (auto text = lenient::text(value)) {
            return text;
        }
        if (auto text = numberText(*value)) {
            return text;
        }
    }
    return std::nullopt;
}

}  // namespace orvane
