/*
 * Gives three intensity levels a lower-case text form in an EnumText table, with typed wrappers
 * for converting text to a value and back.
 */
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "foundation/EnumText.h"

namespace orvane {

enum class MoneyMethodIntensity { afk, low, high };

template <>
struct EnumText<MoneyMethodIntensity> {
    static constexpr std::array<std::pair<MoneyMethodIntensity, std::string_view>, 3> values{{
        {MoneyMethodIntensity::afk, "afk"},
        {MoneyMethodIntensity::low, "low"},
        {MoneyMethodIntensity::high, "high"},
    }};
};

// The result is optional, so a caller has to handle text that names no intensity.
inline std::optional<MoneyMethodIntensity> moneyMethodIntensity(std::string_view raw) {
    return fromString<MoneyMethodIntensity>(raw);
}
inline std::string_view rawValue(MoneyMethodIntensity intensity) { return toString(intensity); }

}  // namespace orvane
