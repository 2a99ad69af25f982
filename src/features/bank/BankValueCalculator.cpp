/*
 * Values bank lines at unit prices and adds up the total. price starts from bare item lines,
 * repriced from stored lines that may already carry prices; both keep unpriced lines in the result
 * and count them apart, so a total covers just the priced part. faceValue and the unitPrice
 * overloads supply numbers for the price map.
 */
#include "features/bank/BankValueCalculator.h"

namespace orvane {

BankValueResult BankValueCalculator::price(const std::vector<BankItemLine>& items,
                                           const std::map<std::int64_t, std::int64_t>& unitPricesByItemID) {
    BankValueResult result;
    for (const BankItemLine& item : items) {
        // Lines with an id or quantity below 1 are left out of lines and of both counts.
        if (item.itemID < 1 || item.quantity < 1) {
            continue;
        }
        const auto found = unitPricesByItemID.find(item.itemID);
        if (found != unitPricesByItemID.end() && found->second >= 0) {
            // 3 items at 250 give 750; a price of 0 gives a line of 0 that still counts as priced.
            const std::int64_t lineGP = found->second * item.quantity;
            result.lines.push_back({item.itemID, item.quantity, found->second, lineGP});
            result.totalGP += lineGP;
            ++result.pricedItemCount;
        } else {
            result.lines.push_back({item.itemID, item.quantity, std::nullopt, std::nullopt});
            ++result.unpricedItemCount;
        }
    }
    return result;
}

std::optional<std::int64_t> BankValueCalculator::faceValue(std::int64_t itemID) {
    constexpr std::int64_t coins = 995;
    constexpr std::int64_t platinumToken = 13204;
    if (itemID == coins) {
        return 1;
    }
    if (itemID == platinumToken) {
        return 1000;
    }
    return std::nullopt;
}

BankValueResult BankValueCalculator::repriced(const std::vector<BankPricedLine>& lines,
                                              const std::map<std::int64_t, std::int64_t>& unitPricesByItemID) {
    BankValueResult result;
    // The loop works on a copy of each line, so the caller's lines stay as they were.
    for (auto line : lines) {
        if (!line.unitPriceGP) {
            if (const auto found = unitPricesByItemID.find(line.itemID);
                found != unitPricesByItemID.end() && found->second >= 0) {
                line.unitPriceGP = found->second;
                line.lineGP = found->second * line.quantity;
            }
        }
        // Lines that came with a price are counted too, so the total is that of the whole capture,
        // not of the newly priced part.
        if (line.lineGP) {
            result.totalGP += *line.lineGP;
            ++result.pricedItemCount;
        } else {
            ++result.unpricedItemCount;
        }
        result.lines.push_back(line);
    }
    return result;
}

std::optional<std::int64_t> BankValueCalculator::unitPrice(const PriceQuote& quote) {
    return quote.high ? quote.high : quote.low;
}

std::optional<std::int64_t> BankValueCalculator::unitPrice(const CachedPrice& price) {
    return price.high ? price.high : price.low;
}

}  // namespace orvane
