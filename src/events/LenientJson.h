#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/JsonFwd.h"

// Forgiving readers of plug-in payload fields. A value of the wrong kind, or
// a number outside 64 bits, reads as absent: never an error, never a crash.
// Every reader takes the member (nullptr when missing).
namespace orvane::lenient {

// A string of at least one character, unchanged (blanks count).
std::optional<std::string> text(const Json* value);

// A number's integer part (true and false give 1 and 0), or a string of
// decimal digits with an optional leading sign.
std::optional<std::int64_t> integer(const Json* value);

// `integer`, but a number with a fraction reads as absent: nothing is
// rounded into a different value.
std::optional<std::int64_t> exactInteger(const Json* value);

// A boolean, or a number (true unless zero). Strings do not read.
std::optional<bool> numericFlag(const Json* value);

// A boolean; a whole number (0 false, anything else true); or a string whose
// lower case is "true", "1", "yes", "false", "0" or "no".
std::optional<bool> wordFlag(const Json* value);

// Digits with an optional leading "+" or "-" and nothing else, fitting 64 bits.
std::optional<std::int64_t> decimalInteger(std::string_view text);

// The integer part of a finite double that fits 64 bits.
std::optional<std::int64_t> truncatedInteger(double value);

}  // namespace orvane::lenient
