/*
 * Builds supply counts with negatives raised to 0 and maps kinds to and from text. The reverse
 * lookup searches with the forward one, so each kind has its text in one place.
 */
#include "sim/DrillSupply.h"

#include <algorithm>

namespace orvane {

DrillSupply DrillSupply::make(Kind kind, std::int64_t quantity) {
    return DrillSupply{kind, std::max<std::int64_t>(0, quantity)};
}

std::string_view rawValue(DrillSupply::Kind kind) {
    switch (kind) {
        case DrillSupply::Kind::shark:
            return "shark";
        case DrillSupply::Kind::karambwan:
            return "karambwan";
        case DrillSupply::Kind::brew:
            return "brew";
        case DrillSupply::Kind::restore:
            return "restore";
    }
    return "shark";
}

// The match is exact: "brew" gives a kind, "Brew" or an empty string gives no value.
std::optional<DrillSupply::Kind> drillSupplyKindFromRaw(std::string_view raw) {
    for (auto kind : DrillSupply::allKinds) {
        if (rawValue(kind) == raw) {
            return kind;
        }
    }
    return std::nullopt;
}

bool isPotionKind(DrillSupply::Kind kind) {
    return kind == DrillSupply::Kind::brew || kind == DrillSupply::Kind::restore;
}

}  // namespace orvane
