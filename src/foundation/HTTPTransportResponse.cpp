/*
 * Keeps one reply and reads its Retry-After header. The constructor folds header names to lower
 * case, which lets the later lookup of "retry-after" succeed whatever letter case the server used.
 */
#include "foundation/HTTPTransportResponse.h"

#include <charconv>

#include "foundation/UnicodeCase.h"
#include "foundation/UnicodeWhitespace.h"

namespace orvane {

namespace {

std::optional<std::int64_t> parseSignedDecimal(std::string_view text) {
    // One optional sign, then digits only; from_chars takes a "-" but no "+".
    const bool plus = text.starts_with('+');
    if (plus) {
        text.remove_prefix(1);
    }
    // After a "+" no second sign is stripped, so "+-5" fails the digit test.
    const std::string_view digits = !plus && text.starts_with('-') ? text.substr(1) : text;
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number beyond 64 bits, such as 9223372036854775808, ends here as absent instead of
    // wrapping.
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

HTTPTransportResponse::HTTPTransportResponse(std::string data, int statusCode,
                                             const std::vector<std::pair<std::string, std::string>>& headerFields)
    : data_(std::move(data)), statusCode_(statusCode) {
    for (const auto& [name, value] : headerFields) {
        // Assignment replaces an earlier value, where insert would keep it.
        headerFields_[unicodeLowercased(name)] = value;
    }
}

std::optional<std::int64_t> HTTPTransportResponse::retryAfterSeconds() const {
    const auto it = headerFields_.find("retry-after");
    if (it == headerFields_.end()) {
        return std::nullopt;
    }
    return parseSignedDecimal(whitespace::trim(it->second));
}

}  // namespace orvane
