#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace orvane {

// One holding as the holdings table shows it.
struct BankHoldingRow {
    std::int64_t itemID = 0;
    std::string name;
    std::int64_t quantity = 0;
    std::optional<std::int64_t> unitPriceGP;
    std::optional<std::int64_t> lineGP;

    bool isPriced() const { return unitPriceGP.has_value() && lineGP.has_value(); }

    friend bool operator==(const BankHoldingRow&, const BankHoldingRow&) = default;
};

}  // namespace orvane
