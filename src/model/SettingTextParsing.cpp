/*
 * Turns setting text into integers, ports and dates, answering an empty optional for text it
 * refuses; the port reader narrows what the integer reader accepts.
 */
#include "model/SettingTextParsing.h"

#include <limits>

#include "foundation/DatabaseDateCoding.h"

namespace orvane {

std::optional<std::int64_t> SettingTextParsing::decimalInteger(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        const int digit = c - '0';
        // Checked before multiplying, as signed overflow is undefined. At 922337203685477580 a
        // next digit of 7 is accepted and 8 is refused, so the lowest int64 value is refused too.
        if (value > (std::numeric_limits<std::int64_t>::max() - digit) / 10) {
            return std::nullopt;
        }
        value = value * 10 + digit;
    }
    return negative ? -value : value;
}

std::optional<std::uint16_t> SettingTextParsing::listenerPort(std::string_view text) {
    const auto value = decimalInteger(text);
    // The range test must precede the cast, which would turn 65536 into 0.
    if (!value || *value < 1 || *value > std::numeric_limits<std::uint16_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::uint16_t>(*value);
}

std::optional<Instant> SettingTextParsing::wholeSecondInternetDate(std::string_view text) {
    // The stored-timestamp reader accepts the whole-second form too; refuse
    // anything with a fraction first.
    if (text.find('.') != std::string_view::npos) {
        return std::nullopt;
    }
    return DatabaseDateCoding::date(text);
}

}  // namespace orvane
