#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/JsonFwd.h"

namespace orvane {

// One item a money-making method consumes or yields per hour.
struct MoneyMethodIOLine {
    std::int64_t itemID = 0;
    double qtyPerHour = 0;

    static constexpr std::int64_t coinsItemID = 995;

    // "Coins" for the coins whatever the name; else the resolved name unless
    // it is empty; else "Item " and the id.
    static std::string displayName(std::int64_t itemID, const std::optional<std::string>& resolvedName);

    // Keys "itemId" and "qtyPerHour", both required; throws JsonDecodingError.
    static MoneyMethodIOLine fromJson(const Json& value);

    bool operator==(const MoneyMethodIOLine&) const = default;
};

}  // namespace orvane
