#pragma once

#include <optional>
#include <string>

#include "records/money/MoneyMethodIntensity.h"
#include "records/money/MoneyMethodSortMode.h"

namespace orvane {

// The money-making list's filters and order; an absent filter keeps all.
struct MoneyMethodFilters {
    std::optional<MoneyMethodIntensity> intensity;
    std::optional<std::string> category;
    bool ironmanOnly = false;
    MoneyMethodSortMode sortMode = MoneyMethodSortMode::guide;

    bool operator==(const MoneyMethodFilters&) const = default;
};

}  // namespace orvane
