/*
 * Checks the shape of the text first and leaves the range to from_chars.
 */
#include "foundation/StrictInteger.h"

#include <charconv>

namespace orvane {

std::optional<std::int64_t> StrictInteger::parse(std::string_view text) {
    std::string_view digits = text;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        digits.remove_prefix(1);
    }
    if (digits.empty()) {
        return std::nullopt;
    }
    // Without this check "+-5" would lose its plus and be read as -5.
    for (const char c : digits) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
    }
    // from_chars takes "-" itself (so the most negative value fits) but not "+".
    const std::string_view number = text.front() == '+' ? digits : text;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // 9223372036854775808, one past the largest value, ends here with an out-of-range error.
    if (error != std::errc() || end != number.data() + number.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace orvane
