#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace orvane {

// Whole-text integers: one optional leading "+" or "-", then one or more
// ASCII digits and nothing else (no spaces, quotes or decimal point), within
// the signed 64-bit range. Anything else is no value.
class StrictInteger {
public:
    static std::optional<std::int64_t> parse(std::string_view text);

    StrictInteger() = delete;
};

}  // namespace orvane
