/*
 * Reads numbers from free text in three steps: keep the numeric characters, require that they are
 * all ASCII digits, then convert and cap. wholeNumber and decimalNumber share that path and differ
 * only in the type they return, so decimalNumber never yields a fraction.
 */
#include "features/hiscores/ToolNumberText.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace orvane::ToolNumberText {

namespace {

// The ASCII digits without leading zeros ("" for zero); none when another numeral is kept.
std::optional<std::string> plainDigitsOf(std::string_view text) {
    const std::string kept = keptNumerals(text);
    // One other numeral spoils the whole field: "1½" keeps both characters and then gives no
    // value, rather than 1.
    if (kept.empty() || !std::all_of(kept.begin(), kept.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    const auto first = kept.find_first_not_of('0');
    return first == std::string::npos ? std::string() : kept.substr(first);
}

// The field's value: none when nothing parses, INT64_MAX past 18 digits, so
// every caller's bound caps it.
std::optional<std::int64_t> toolFieldDigitValue(std::string_view text) {
    const auto digits = plainDigitsOf(text);
    if (!digits) {
        return std::nullopt;
    }
    // Any 18-digit number fits in 64 bits, while 19 digits may not. Leading zeros are already
    // gone, so they don't count toward the limit.
    if (digits->size() > 18) {
        return INT64_MAX;
    }
    // The start value matters: for zero the digits are empty, from_chars fails and leaves value
    // untouched at 0.
    std::int64_t value = 0;
    std::from_chars(digits->data(), digits->data() + digits->size(), value);
    return value;
}

}  // namespace

std::string keptNumerals(std::string_view text) {
    std::string kept;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    // The ICU macro below works with 32-bit offsets, so text beyond INT32_MAX bytes is not read.
    const auto length = static_cast<std::int32_t>(std::min<std::size_t>(text.size(), INT32_MAX));
    std::int32_t index = 0;
    while (index < length) {
        const std::int32_t start = index;
        UChar32 c = 0;
        // Moves index past one whole character and sets c negative for malformed UTF-8, which the
        // test below then drops.
        U8_NEXT(bytes, index, length, c);
        if (c >= 0 && u_getIntPropertyValue(c, UCHAR_NUMERIC_TYPE) != U_NT_NONE) {
            kept.append(text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(index - start)));
        }
    }
    return kept;
}

std::int64_t wholeNumber(std::string_view text, std::int64_t fallback, std::int64_t bound) {
    const auto value = toolFieldDigitValue(text);
    return value ? std::min(*value, bound) : fallback;
}

double decimalNumber(std::string_view text, double fallback, double bound) {
    const auto value = toolFieldDigitValue(text);
    return value ? std::min(static_cast<double>(*value), bound) : fallback;
}

}  // namespace orvane::ToolNumberText
