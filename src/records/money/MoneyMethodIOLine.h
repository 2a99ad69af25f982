#pragma once

#include <cstdint>

#include "foundation/JsonFwd.h"

namespace orvane {

// One item a money-making method consumes or yields per hour.
struct MoneyMethodIOLine {
    std::int64_t itemID = 0;
    double qtyPerHour = 0;

    // Keys "itemId" and "qtyPerHour", both required; throws JsonDecodingError.
    static MoneyMethodIOLine fromJson(const Json& value);

    bool operator==(const MoneyMethodIOLine&) const = default;
};

}  // namespace orvane
