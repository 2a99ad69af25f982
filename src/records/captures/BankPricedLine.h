#pragma once

#include <cstdint>
#include <optional>

namespace orvane {

// One item of a bank snapshot; unpriced lines have no price or value.
struct BankPricedLine {
    std::int64_t itemID = 0;
    std::int64_t quantity = 0;
    std::optional<std::int64_t> unitPriceGP;
    std::optional<std::int64_t> lineGP;

    friend bool operator==(const BankPricedLine&, const BankPricedLine&) = default;
};

}  // namespace orvane
