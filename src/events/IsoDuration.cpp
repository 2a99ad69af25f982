/*
 * Adds up the hours, minutes and seconds of a duration, cutting the text at each unit letter in
 * turn.
 */
#include "events/IsoDuration.h"

#include <charconv>
#include <cmath>

namespace orvane {

namespace {

// A decimal number with optional sign, fraction and exponent; "inf", "nan"
// and anything else fail.
std::optional<double> decimalNumber(std::string_view text) {
    // from_chars accepts a leading minus but no plus.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    // The character filter keeps out "inf" and "nan", which from_chars would read as numbers.
    if (text.empty() || text.find_first_not_of("0123456789.eE+-") != std::string_view::npos) {
        return std::nullopt;
    }
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<double> IsoDuration::seconds(std::string_view text) {
    if (!text.starts_with("PT")) {
        return std::nullopt;
    }
    std::string_view rest = text.substr(2);
    bool anyPart = false;
    double total = 0;
    // Each search starts after the last letter found, so units count only in this order. "PT90M"
    // has no H, takes 90 * 60 = 5400 at M, and finds no S.
    for (const auto& [unit, factor] : {std::pair{'H', 3600.0}, std::pair{'M', 60.0}, std::pair{'S', 1.0}}) {
        const auto position = rest.find(unit);
        if (position == std::string_view::npos) {
            continue;
        }
        if (const auto part = decimalNumber(rest.substr(0, position))) {
            anyPart = true;
            total += *part * factor;
        }
        rest.remove_prefix(position + 1);
    }
    if (!anyPart || !std::isfinite(total)) {
        return std::nullopt;
    }
    return total;
}

}  // namespace orvane
