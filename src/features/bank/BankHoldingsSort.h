#pragma once

#include <optional>
#include <string_view>

namespace orvane {

// Orders of the holdings table, in menu order.
enum class BankHoldingsSort { valueDesc, name, quantity, unitPrice };

std::string_view rawValue(BankHoldingsSort sort);
std::string_view label(BankHoldingsSort sort);
std::optional<BankHoldingsSort> bankHoldingsSortFromRaw(std::string_view raw);

}  // namespace orvane
