/*
 * Builds what the holdings section draws from one capture's lines. make names each line, drops
 * those the search misses, has BankHoldingsDiff order the rest, then deals the rows into capped
 * priced and unpriced lists and adds movers if there is a capture to compare with. Lower-casing
 * both sides under one ICU locale is how make and nameMatches ignore case.
 */
#include "features/bank/BankHoldingsListing.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "features/bank/BankHoldingsDiff.h"
#include "foundation/UnicodeWhitespace.h"

namespace orvane {
namespace {

icu::UnicodeString bankLowered(const std::string& text, const icu::Locale& locale) {
    auto value = icu::UnicodeString::fromUTF8(text);
    // Lowering depends on the locale: under Turkish rules "I" becomes a dotless i, so name and
    // query must use the same one.
    value.toLower(locale);
    return value;
}

icu::Locale bankSearchLocale(const std::optional<std::string>& localeName) {
    return localeName ? icu::Locale(localeName->c_str()) : icu::Locale::getDefault();
}

}  // namespace

bool BankHoldingsListing::nameMatches(const std::string& name, const std::string& query,
                                      const std::optional<std::string>& localeName) {
    const auto locale = bankSearchLocale(localeName);
    return bankLowered(name, locale).indexOf(bankLowered(query, locale)) >= 0;
}

BankHoldingsListing BankHoldingsListing::make(const std::vector<BankPricedLine>& lines,
                                              const std::optional<std::vector<BankPricedLine>>& compareLines,
                                              const std::map<std::int64_t, std::string>& names,
                                              const std::string& search, BankHoldingsSort sort,
                                              const std::optional<std::string>& localeName) {
    const auto locale = bankSearchLocale(localeName);
    const std::string query(whitespace::trim(search));
    const auto loweredQuery = bankLowered(query, locale);

    std::vector<BankHoldingRow> rows;
    rows.reserve(lines.size());
    for (const auto& line : lines) {
        const auto named = names.find(line.itemID);
        BankHoldingRow row{line.itemID, named != names.end() ? named->second : "Item " + std::to_string(line.itemID),
                           line.quantity, line.unitPriceGP, line.lineGP};
        // The emptiness test is needed because ICU's indexOf gives -1 for empty text, which would
        // drop each row on a blank search.
        if (!query.empty() && bankLowered(row.name, locale).indexOf(loweredQuery) < 0) {
            continue;
        }
        rows.push_back(std::move(row));
    }
    // Sorting comes before the caps, so the rows cut are the last in the chosen order.
    rows = BankHoldingsDiff::sort(std::move(rows), sort, localeName);

    BankHoldingsListing listing;
    for (auto& row : rows) {
        if (row.isPriced()) {
            // Counted before the cap: 100 priced rows give a count of 100 and 80 listed.
            ++listing.pricedCount;
            if (listing.priced.size() < pricedRowLimit) {
                listing.priced.push_back(std::move(row));
            }
        } else {
            ++listing.unpricedCount;
            if (listing.unpriced.size() < unpricedRowLimit) {
                listing.unpriced.push_back(std::move(row));
            }
        }
    }
    if (compareLines) {
        // The compared capture is the older side, so a gain means lines holds more.
        listing.movers = BankHoldingsDiff::movers(*compareLines, lines, names);
        if (listing.movers.size() > moverLimit) {
            listing.movers.resize(moverLimit);
        }
    }
    return listing;
}

}  // namespace orvane
