#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "records/captures/BankItemLine.h"
#include "records/captures/BankValueResult.h"
#include "records/prices/CachedPrice.h"
#include "records/prices/PriceQuote.h"

namespace orvane {

// Values bank lines at unit prices. Pure functions, no state.
class BankValueCalculator {
public:
    // A negative or missing price leaves a line unpriced; 0 is a real price.
    // Lines keep their order and are not merged.
    static BankValueResult price(const std::vector<BankItemLine>& items,
                                 const std::map<std::int64_t, std::int64_t>& unitPricesByItemID);

    // Cash is worth its face value, whatever the market: coins (995) 1 gp,
    // platinum tokens (13204) 1,000 gp. Nothing for any other item.
    static std::optional<std::int64_t> faceValue(std::int64_t itemID);

    // A stored capture's lines again: an unpriced line takes a price the map
    // now has; priced lines keep the price they were captured at.
    static BankValueResult repriced(const std::vector<BankPricedLine>& lines,
                                    const std::map<std::int64_t, std::int64_t>& unitPricesByItemID);

    // A bank line is worth the high side, else the low side.
    static std::optional<std::int64_t> unitPrice(const PriceQuote& quote);
    static std::optional<std::int64_t> unitPrice(const CachedPrice& price);

    BankValueCalculator() = delete;
};

}  // namespace orvane
