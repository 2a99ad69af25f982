#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orvane {

// How the tool screens read their number fields: every character that is not
// numeric in the Unicode sense is dropped first, so "-5" reads 5, "1.5" reads
// 15 and "1,234" reads 1234. What is left must be ASCII digits to parse.
namespace ToolNumberText {

// The numeric characters of UTF-8 text, in order.
std::string keptNumerals(std::string_view text);

// `fallback` when nothing parses; a number above `bound` (19 or more digits
// included) reads as `bound`.
std::int64_t wholeNumber(std::string_view text, std::int64_t fallback, std::int64_t bound);
double decimalNumber(std::string_view text, double fallback, double bound);

}  // namespace ToolNumberText

}  // namespace orvane
