/*
 * Reads loosely typed JSON values as text, integers or flags, returning nothing where a value does
 * not fit. The integer readers share two converters, one for doubles and one for digit strings,
 * and both check the range before casting.
 */
#include "events/LenientJson.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "foundation/Json.h"

namespace orvane::lenient {

namespace {

// 2^63: the first double past the largest 64-bit integer.
constexpr double kTwoToThe63 = 9223372036854775808.0;

}  // namespace

std::optional<std::string> text(const Json* value) {
    if (value == nullptr || !value->is_string()) {
        return std::nullopt;
    }
    const auto& string = value->get_ref<const std::string&>();
    if (string.empty()) {
        return std::nullopt;
    }
    return string;
}

std::optional<std::int64_t> truncatedInteger(double value) {
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    const double whole = std::trunc(value);
    // The bounds differ because -2^63 is itself a valid 64-bit integer and 2^63 is not. Casting a
    // double outside the range would be undefined behaviour.
    if (whole < -kTwoToThe63 || whole >= kTwoToThe63) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(whole);
}

std::optional<std::int64_t> decimalInteger(std::string_view text) {
    bool negative = false;
    // The sign is taken off here because the unsigned from_chars accepts none; a second sign, as
    // in "+-5", therefore fails.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    std::uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    // Parsing must reach the end of the text, so "12x" and "1.5" are refused rather than read as
    // 12 and 1.
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    constexpr auto maxPositive = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    if (negative) {
        // The negative side reaches one further than the positive. That smallest value is returned
        // directly, since its magnitude does not fit a signed integer that could then be negated.
        if (magnitude > maxPositive + 1) {
            return std::nullopt;
        }
        return magnitude == maxPositive + 1 ? std::numeric_limits<std::int64_t>::min()
                                            : -static_cast<std::int64_t>(magnitude);
    }
    if (magnitude > maxPositive) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(magnitude);
}

std::optional<std::int64_t> integer(const Json* value) {
    if (value == nullptr) {
        return std::nullopt;
    }
    switch (value->type()) {
        case Json::value_t::boolean:
            return value->get<bool>() ? 1 : 0;
        case Json::value_t::number_integer:
            return value->get<std::int64_t>();
        // The JSON parser stores non-negative integers as unsigned, so ordinary counts arrive
        // here.
        case Json::value_t::number_unsigned: {
            const auto magnitude = value->get<std::uint64_t>();
            if (magnitude > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
                return std::nullopt;
            }
            return static_cast<std::int64_t>(magnitude);
        }
        case Json::value_t::number_float:
            return truncatedInteger(value->get<double>());
        case Json::value_t::string:
            return decimalInteger(value->get_ref<const std::string&>());
        default:
            return std::nullopt;
    }
}

std::optional<std::int64_t> exactInteger(const Json* value) {
    // Only floats can carry a fraction: 5.0 goes on and reads as 5, 5.5 is absent. Range is left
    // to integer().
    if (value != nullptr && value->is_number_float()) {
        const double number = value->get<double>();
        if (!std::isfinite(number) || std::trunc(number) != number) {
            return std::nullopt;
        }
    }
    return integer(value);
}

std::optional<bool> numericFlag(const Json* value) {
    if (value == nullptr) {
        return std::nullopt;
    }
    if (value->is_boolean()) {
        return value->get<bool>();
    }
    if (value->is_number()) {
        // Any non-zero number counts, so 0.5 is true here but absent in wordFlag.
        return value->get<double>() != 0.0;
    }
    return std::nullopt;
}

std::optional<bool> wordFlag(const Json* value) {
    if (value == nullptr) {
        return std::nullopt;
    }
    if (value->is_boolean()) {
        return value->get<bool>();
    }
    if (value->is_number_integer() || value->is_number_unsigned()) {
        return value->get<double>() != 0.0;
    }
    if (value->is_number_float()) {
        const double number = value->get<double>();
        if (!std::isfinite(number) || std::trunc(number) != number) {
            return std::nullopt;
        }
        return number != 0.0;
    }
    if (value->is_string()) {
        std::string lower = value->get<std::string>();
        // Only ASCII letters are folded, independent of the locale; "YES" matches, while " yes"
        // with its blank does not.
        for (char& c : lower) {
            if (c >= 'A' && c <= 'Z') {
                c = static_cast<char>(c - 'A' + 'a');
            }
        }
        if (lower == "true" || lower == "1" || lower == "yes") {
            return true;
        }
        if (lower == "false" || lower == "0" || lower == "no") {
            return false;
        }
    }
    return std::nullopt;
}

}  // namespace orvane::lenient
