#pragma once

#include <optional>
#include <string_view>

namespace orvane {

// How an item's stack changed between two captures; the raw value is the
// word printed beside it.
enum class BankHoldingMoverKind { gained, lost, added, removed };

std::string_view rawValue(BankHoldingMoverKind kind);
std::optional<BankHoldingMoverKind> bankHoldingMoverKindFromRaw(std::string_view raw);

}  // namespace orvane
