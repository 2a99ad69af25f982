/*
 * Works out sale tax, proceeds and margins from a set of tax rules, which is either an installed
 * override or the bundled set. The tax, proceeds and margin operations take a copy of the active
 * rules and hand it to the helpers at the top, which neither lock nor look up rules. `install` and
 * `resetToBundled` change the shared override under the same mutex that `activeRules` takes to
 * read it. Subtractions saturate at the 64-bit limits instead of overflowing.
 */
#include "features/prices/GrandExchangeTax.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <mutex>

#include "features/wiki/WikiSupport.h"
#include "foundation/AppLog.h"

namespace orvane {

namespace {

// The one process-wide override, created on first use.
struct InstalledTaxRules {
    std::mutex mutex;
    std::optional<GrandExchangeTaxRules> override;
};

InstalledTaxRules& installedTaxRules() {
    // A function-local static is built once even when several threads arrive first together, so
    // the mutex exists before anyone locks it.
    static InstalledTaxRules installed;
    return installed;
}

bool taxRulesAreUsable(const GrandExchangeTaxRules& rules) {
    // The finite test turns away NaN and infinity. The bounds matter to `taxUnder`: a rate above 1
    // could push the product beyond what fits a 64-bit integer.
    return std::isfinite(rules.rate) && rules.rate >= 0 && rules.rate <= 1 && rules.capGP >= 0 && rules.floorGP >= 0;
}

std::int64_t taxUnder(const GrandExchangeTaxRules& rules, std::int64_t unitPriceGP,
                      std::optional<std::int64_t> itemID) {
    if (itemID && rules.exemptItemIDs.contains(*itemID)) {
        return 0;
    }
    if (unitPriceGP < rules.floorGP) {
        return 0;
    }
    // With the bundled rate of 0.02, a price of 149 gives 2.98 and so a tax of 2; a price of
    // 250,000,000 gives 5,000,000, where the cap takes over.
    const double raw = std::floor(rules.rate * static_cast<double>(unitPriceGP));
    // The rate lies within 0…1, so `raw` is within the price's range; the cap
    // is compared in double first so no value near 2^63 is converted.
    if (raw >= static_cast<double>(rules.capGP)) {
        return rules.capGP;
    }
    return static_cast<std::int64_t>(raw);
}

std::int64_t saturatingTaxDifference(std::int64_t a, std::int64_t b) {
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(a, b, &difference)) {
        // Subtracting a negative number can only overflow upwards and a positive one only
        // downwards, so the sign of `b` picks the limit.
        return b < 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    }
    return difference;
}

std::int64_t proceedsUnder(const GrandExchangeTaxRules& rules, std::int64_t unitPriceGP,
                           std::optional<std::int64_t> itemID) {
    const auto proceeds = saturatingTaxDifference(unitPriceGP, taxUnder(rules, unitPriceGP, itemID));
    return proceeds < 0 ? 0 : proceeds;
}

}  // namespace

const GrandExchangeTaxRules& GrandExchangeTax::bundledRules() {
    static const GrandExchangeTaxRules rules{
        .rate = 0.02,
        .capGP = 5'000'000,
        .floorGP = 50,
        .exemptItemIDs = {233,  315,  329,  347,  351,  355,  361,  365,  379,  558,   806,   807,
                          808,  882,  884,  886,  952,  1733, 1735, 1755, 1785, 1891,  2140,  2142,
                          2309, 2327, 2347, 2552, 3008, 3010, 3012, 3014, 3853, 5325,  5329,  5331,
                          5341, 5343, 8007, 8008, 8009, 8010, 8011, 8013, 8794, 13190, 28790, 28824},
        .sourceRevision = 15263823,
        .wikiURL = "https://" + std::string(WikiSupport::host) + "/w/Grand_Exchange",
    };
    return rules;
}

bool GrandExchangeTax::install(const GrandExchangeTaxRules& rules) {
    if (!taxRulesAreUsable(rules)) {
        AppLog::warning("Prices", fmt::format("Refused Grand Exchange tax rules (rate {}, cap {}, floor {}); "
                                              "the active rules stay",
                                              rules.rate, rules.capGP, rules.floorGP));
        return false;
    }
    auto& installed = installedTaxRules();
    std::lock_guard lock(installed.mutex);
    installed.override = rules;
    return true;
}

void GrandExchangeTax::resetToBundled() {
    auto& installed = installedTaxRules();
    std::lock_guard lock(installed.mutex);
    installed.override.reset();
}

GrandExchangeTaxRules GrandExchangeTax::activeRules() {
    auto& installed = installedTaxRules();
    std::lock_guard lock(installed.mutex);
    // The copy is made while the lock is held; a reference to the override could change under its
    // reader when `install` runs.
    return installed.override ? *installed.override : bundledRules();
}

bool GrandExchangeTax::isExemptItem(std::int64_t itemID) { return activeRules().exemptItemIDs.contains(itemID); }

std::int64_t GrandExchangeTax::taxPerItem(std::int64_t unitPriceGP, std::optional<std::int64_t> itemID) {
    return taxUnder(activeRules(), unitPriceGP, itemID);
}

std::int64_t GrandExchangeTax::proceedsAfterTax(std::int64_t unitPriceGP, std::optional<std::int64_t> itemID) {
    return proceedsUnder(activeRules(), unitPriceGP, itemID);
}

std::int64_t GrandExchangeTax::postTaxMargin(std::int64_t high, std::int64_t low, std::optional<std::int64_t> itemID) {
    // Tax falls on the selling side only. Selling at 1,000 under the bundled rules leaves 980 for
    // a non-exempt item, so with a buying price of 900 the margin is 80.
    return saturatingTaxDifference(proceedsUnder(activeRules(), high, itemID), low);
}

std::optional<double> GrandExchangeTax::roiPercent(std::int64_t high, std::int64_t low,
                                                   std::optional<std::int64_t> itemID) {
    if (low < 1) {
        return std::nullopt;
    }
    // The guard above keeps the divisor at 1 or more. A margin of 80 on a buying price of 900
    // gives about 8.9.
    return static_cast<double>(postTaxMargin(high, low, itemID)) / static_cast<double>(low) * 100.0;
}

std::string GrandExchangeTax::factsCaption() {
    // One copy feeds all the figures, so they belong to the same rule set. The bundled rules read
    // as 2%, cap 5M and under 50 gp.
    const auto rules = activeRules();
    return fmt::format("Tax: {}% (cap {}M; under {} gp and listed exemptions) \u2014 wiki Grand Exchange (revid {}).",
                       static_cast<std::int64_t>(std::round(rules.rate * 100.0)), rules.capGP / 1'000'000,
                       rules.floorGP, rules.sourceRevision);
}

}  // namespace orvane
