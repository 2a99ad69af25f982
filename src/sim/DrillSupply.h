#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace orvane {

// A number of whole items of one supply kind in the player's inventory.
struct DrillSupply {
    enum class Kind { shark, karambwan, brew, restore };
    static constexpr std::array<Kind, 4> allKinds{Kind::shark, Kind::karambwan, Kind::brew, Kind::restore};

    Kind kind = Kind::shark;
    std::int64_t quantity = 0;

    // Raises a negative count to 0.
    static DrillSupply make(Kind kind, std::int64_t quantity);

    friend bool operator==(const DrillSupply&, const DrillSupply&) = default;
};

std::string_view rawValue(DrillSupply::Kind kind);
std::optional<DrillSupply::Kind> drillSupplyKindFromRaw(std::string_view raw);
// Brews and restores come in doses; sharks and karambwans do not.
bool isPotionKind(DrillSupply::Kind kind);

}  // namespace orvane
