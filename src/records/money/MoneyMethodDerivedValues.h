#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/money/MoneyMethodDetail.h"
#include "records/money/MoneyMethodIntensity.h"

namespace orvane {

// What the money-making screens and rules derive from a method's records.

// "AFK", "Low", "High".
std::string_view label(MoneyMethodIntensity intensity);
// Less attention sorts lower: AFK 0, Low 1, High 2.
inline int sortOrder(MoneyMethodIntensity intensity) { return static_cast<int>(intensity); }

// The note carries "observation-pending" in any case, or the detail is a bare
// band: its figures still await checking in game.
bool isObservationPending(const MoneyMethodDetail& detail);
// Every input's item, then every output's, repeats kept: what to price.
std::vector<std::int64_t> allItemIDs(const MoneyMethodDetail& detail);

// The game's coins.
inline constexpr std::int64_t kCoinsItemID = 995;
// An IO line's item as shown: "Coins" for the coins whatever the name; else
// the resolved name unless it is empty; else "Item " and the id.
std::string moneyMethodItemName(std::int64_t itemID, const std::optional<std::string>& resolvedName);

}  // namespace orvane
