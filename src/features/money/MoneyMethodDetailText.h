#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Instant.h"
#include "records/money/GameMoneyMethod.h"
#include "records/money/MethodSessionStat.h"
#include "records/money/MoneyMethodPersonalSummary.h"
#include "records/money/MoneyMethodProfitEstimate.h"
#include "records/money/RankedMoneyMethod.h"
#include "records/prices/CachedPrice.h"

namespace orvane {

// The method detail sheet's texts and prices. Integers are plain digits.
class MoneyMethodDetailText {
public:
    // "Combat · Low · Ironman OK"
    static std::string subtitle(const GameMoneyMethod& method);
    // The steps header's detail: the count, or "Pending" without steps.
    static std::string stepsDetail(const MoneyMethodDetail& detail);
    // "1. Bank at the chest", …
    static std::vector<std::string> stepLines(const MoneyMethodDetail& detail);
    // "Live prices" for an io detail, "Band" for a band one.
    static std::string ioDetail(const MoneyMethodDetail& detail);
    // Up to two decimals, trailing zeros trimmed: "0.5/hr", "1200/hr".
    static std::string quantityPerHour(double quantity);
    // One unit's price as a table shows it: inputs at the low (else the
    // high); outputs at the high (else the low) less the sale tax. None
    // when the item has no usable price.
    static std::optional<std::int64_t> unitPrice(std::int64_t itemID, const std::map<std::int64_t, CachedPrice>& prices,
                                                 bool sellSide);
    // "980 gp" or "Unpriced".
    static std::string unitPriceText(const std::optional<std::int64_t>& price);
    // "at current prices ≈ 512K/hr", "… incomplete (1 unpriced)" or "— n/a (no IO prices)".
    static std::string estimatePart(const std::optional<MoneyMethodProfitEstimate>& estimate);
    // "prices cached 3m ago" (whole minutes, never negative) or "prices not loaded".
    static std::string agePart(const std::optional<MoneyMethodProfitEstimate>& estimate, Instant now);
    // "Guide band <band> · <estimate> · <age>", estimated at `prices`.
    static std::string profitLine(const GameMoneyMethod& method, const MoneyMethodDetail& detail,
                                  const std::map<std::int64_t, CachedPrice>& prices, Instant now);
    // The loaded sessions' summary, else the one the ranking carried.
    static std::optional<MoneyMethodPersonalSummary> personalSummary(const RankedMoneyMethod& ranked,
                                                                     const std::vector<MethodSessionStat>& stats);
    // "You've done this ~4 sessions · 3.5h · your median 480K/hr vs guide <band>"
    static std::string historyLine(const MoneyMethodPersonalSummary& summary, const GameMoneyMethod& method);
    // What the history block says without a summary.
    static std::string noHistoryText(const GameMoneyMethod& method);
    // Whether the sparkline is drawn: at least two rates.
    static bool showsSparkline(const MoneyMethodPersonalSummary& summary) { return summary.sessionRates.size() >= 2; }

    MoneyMethodDetailText() = delete;
};

}  // namespace orvane
