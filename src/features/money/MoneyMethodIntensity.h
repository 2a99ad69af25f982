/*
 * Defines the three intensity levels and converts them to and from text through one shared table.
 */
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "foundation/RawValues.h"

namespace orvane {

enum class MoneyMethodIntensity { afk, low, high };

// A new level needs its own row here and a larger array size, or it has no text to convert to or
// from.
inline constexpr std::array<RawValue<MoneyMethodIntensity>, 3> moneyMethodIntensityRawValues{{
    {MoneyMethodIntensity::afk, "afk"},
    {MoneyMethodIntensity::low, "low"},
    {MoneyMethodIntensity::high, "high"},
}};

inline std::optional<MoneyMethodIntensity> moneyMethodIntensity(std::string_view raw) {
    return fromRawValue(moneyMethodIntensityRawValues, raw);
}
inline std::string_view rawValue(MoneyMethodIntensity intensity) {
    return toRawValue(moneyMethodIntensityRawValues, intensity);
}

}  // namespace orvane
