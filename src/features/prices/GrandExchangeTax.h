#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "records/prices/GrandExchangeTaxRules.h"

namespace orvane {

// The Grand Exchange sale tax under the active rules: the built-in ones, or
// the content pack's once start-up installed them. Every operation copies
// the rules under one lock and computes outside it, so an install never
// mixes two rule sets within one computation.
class GrandExchangeTax {
public:
    static constexpr std::int64_t bondItemID = 13190;

    static const GrandExchangeTaxRules& bundledRules();

    // Replaces the active rules. Rules whose rate is not a finite number
    // within 0…1, or whose cap or floor is negative, are refused with a
    // logged warning and change nothing; answers whether they were taken.
    static bool install(const GrandExchangeTaxRules& rules);
    static void resetToBundled();
    static GrandExchangeTaxRules activeRules();

    static double rate() { return activeRules().rate; }
    static std::int64_t capGP() { return activeRules().capGP; }
    static std::int64_t floorGP() { return activeRules().floorGP; }
    static std::int64_t exemptBelowGP() { return floorGP(); }
    static std::int64_t sourceRevision() { return activeRules().sourceRevision; }
    static std::set<std::int64_t> exemptItemIDs() { return activeRules().exemptItemIDs; }
    static bool isExemptItem(std::int64_t itemID);

    // Tax on selling one unit: exempt items, then prices under the floor pay
    // nothing; else the rate times the price rounded down, at most the cap.
    static std::int64_t taxPerItem(std::int64_t unitPriceGP, std::optional<std::int64_t> itemID = std::nullopt);
    // What the seller receives for one unit, at least 0.
    static std::int64_t proceedsAfterTax(std::int64_t unitPriceGP, std::optional<std::int64_t> itemID = std::nullopt);
    // Buying at `low` and selling at `high`, after tax; may be negative.
    static std::int64_t postTaxMargin(std::int64_t high, std::int64_t low,
                                      std::optional<std::int64_t> itemID = std::nullopt);
    // The margin as a percentage of `low`; nothing when `low` is below 1.
    static std::optional<double> roiPercent(std::int64_t high, std::int64_t low,
                                            std::optional<std::int64_t> itemID = std::nullopt);
    // One line on the active rules for the item detail sheet.
    static std::string factsCaption();

    GrandExchangeTax() = delete;
};

}  // namespace orvane
