/*
 * Defines the two detail kinds and converts them to and from text through one shared table, so
 * reading and writing use the same spellings.
 */
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "foundation/RawValues.h"

namespace orvane {

enum class MoneyMethodDetailKind { io, band };

// A new kind needs its own row here and a larger array size.
inline constexpr std::array<RawValue<MoneyMethodDetailKind>, 2> moneyMethodDetailKindRawValues{{
    {MoneyMethodDetailKind::io, "io"},
    {MoneyMethodDetailKind::band, "band"},
}};

inline std::optional<MoneyMethodDetailKind> moneyMethodDetailKind(std::string_view raw) {
    return fromRawValue(moneyMethodDetailKindRawValues, raw);
}
inline std::string_view rawValue(MoneyMethodDetailKind kind) { return toRawValue(moneyMethodDetailKindRawValues, kind); }

}  // namespace orvane
