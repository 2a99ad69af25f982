/*
 * Carries the sale-tax figures and the exempt item ids as plain data; the tax itself is not worked
 * out here.
 */
#pragma once

#include <cstdint>
#include <set>
#include <string>

namespace orvane {

// The Grand Exchange sale-tax rules.
struct GrandExchangeTaxRules {
    double rate = 0;
    std::int64_t capGP = 0;
    std::int64_t floorGP = 0;
    std::set<std::int64_t> exemptItemIDs;
    std::int64_t sourceRevision = 0;
    std::string wikiURL;

    // The revision and URL count too: equal rates from different revisions compare unequal.
    bool operator==(const GrandExchangeTaxRules&) const = default;
};

}  // namespace orvane
